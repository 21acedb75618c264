#pragma once

#include "engine/json/JsonRecord.hpp"
#include "frame/data/CallbackScriptableObject.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace GameDataModule {

// A request of the start-up batch: its event class and the acknowledgement the batch waits for. The class is
// called only through RequestInterfaceCatalog, which refuses names it does not know.
struct RequestInterfaceListData {
    int id = 0;
    std::string className;
    std::string ackName;
    int nextInterfaceId = 0;
};
ENGINE_JSON_RECORD(RequestInterfaceListData, id, className, ackName, nextInterfaceId)

// The requests of the start-up batch, in the order they are sent.
class RequestInterfaceListDataSet final : public CallbackScriptableObject {
public:
    static constexpr std::string_view TypeName = "RequestInterfaceListDataSet";

    // Reads RequestInterfaceListDataList from the table file's document; bad rows and fields are logged.
    void ReadJson(const nlohmann::json& document);
    // Indexes the rows by `id`; a later row with the same id replaces the earlier one.
    void OnLoadFinished() override;
    // Empties RequestInterfaceListDataList; the index keeps its entries.
    void Release() override;

    // The row of `id`, or nullptr. The row stays valid until the table is indexed again.
    const RequestInterfaceListData* GetRequestInterfaceListDataByID(int id) const;

    std::vector<RequestInterfaceListData> RequestInterfaceListDataList;
    std::unordered_map<int, RequestInterfaceListData> RequestInterfaceListDataDict;
};

} // namespace GameDataModule
