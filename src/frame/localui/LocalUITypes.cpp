#include "frame/localui/LocalUITypes.hpp"

#include "engine/json/JsonRecord.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "frame/localui/LoadingMaskManager.hpp"
#include "frame/localui/LoadingWindow.hpp"
#include "frame/localui/LocalEnforceNetReqErrorWindow.hpp"
#include "frame/localui/LocalEnforceWindow.hpp"

namespace {

template <class T> void RegisterOnce(Engine::ComponentFactory& factory, const char* type)
{
    if (!factory.Has(type))
        factory.Register<T>(type);
}

} // namespace

void LocalUITypes::Register()
{
    auto& factory = Engine::ComponentFactory::Instance();
    if (!factory.Has("LoadingWindow"))
        factory.Register("LoadingWindow", [](Engine::GameObject& object, const nlohmann::json& fields) {
            std::string atlas;
            std::string sprite;
            Engine::Json::ReadField(fields, "backgroundAtlas", atlas);
            Engine::Json::ReadField(fields, "backgroundSprite", sprite);
            object.AddComponent<LoadingWindow>()->SetBackground(std::move(atlas), std::move(sprite));
        });
    RegisterOnce<LoadingMaskManager>(factory, "LoadingMaskManager");
    RegisterOnce<LocalEnforceWindow>(factory, "LocalEnforceWindow");
    RegisterOnce<LocalEnforceNetReqErrorWindow>(factory, "LocalEnforceNetReqErrorWindow");
}
