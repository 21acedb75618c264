#include "frame/data/AudioDataSet.hpp"

#include "frame/data/DataSetReader.hpp"

namespace GameDataModule {

void AudioDataSet::ReadJson(const nlohmann::json& document)
{
    AudioDataList = ReadRows<AudioData>(document, "AudioDataList");
}

void AudioDataSet::OnLoadFinished()
{
    AudioDataDict = IndexRows(AudioDataList, &AudioData::ID);
}

void AudioDataSet::Release()
{
    AudioDataList.clear();
}

const AudioData* AudioDataSet::GetAudioDataByID(int id) const
{
    return FindRow(AudioDataDict, id);
}

} // namespace GameDataModule
