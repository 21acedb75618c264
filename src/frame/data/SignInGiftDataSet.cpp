#include "frame/data/SignInGiftDataSet.hpp"

#include "frame/data/DataSetReader.hpp"

namespace GameDataModule {

void SignInGiftDataSet::ReadJson(const nlohmann::json& document)
{
    SignInGiftDataList = ReadRows<SignInGiftData>(
        document, "SignInGiftDataList", [](SignInGiftData& row, const std::string& where) {
            KeepListsInStep(where, { "iconList", "numList" }, row.iconList, row.numList);
        });
}

void SignInGiftDataSet::OnLoadFinished()
{
    SignInGiftDataDict = IndexRows(SignInGiftDataList, &SignInGiftData::id);
}

void SignInGiftDataSet::Release()
{
    SignInGiftDataList.clear();
}

const SignInGiftData* SignInGiftDataSet::GetSignInGiftDataByID(int id) const
{
    return FindRow(SignInGiftDataDict, id);
}

const SignInGiftData* SignInGiftDataSet::GetSignInGiftDataBySignInTimes(int signInTimes) const
{
    if (SignInGiftDataList.empty())
        return nullptr;
    const long long count = static_cast<long long>(SignInGiftDataList.size());
    const long long position = ((signInTimes % count) + count) % count;
    return &SignInGiftDataList[static_cast<std::size_t>(position)];
}

} // namespace GameDataModule
