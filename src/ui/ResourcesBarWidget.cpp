/*
 * Shows lives and coins, keeping a list of the window names that currently want them shown. The
 * first name to register refreshes the texts and broadcasts the bar's appearance; removing the
 * last one switches the groups off and broadcasts its disappearance. Bus events start count-ups,
 * which FrameUpdate then advances frame by frame towards the saved values. The manager functions
 * at the end reach the one shared instance and pass requests on only once it is loaded.
 */
#include "ui/ResourcesBarWidget.hpp"

#include "backend/BuffManager.hpp"
#include "backend/EnergyManager.hpp"
#include "backend/PersistantData.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/templates/ObjectTemplate.hpp"
#include "engine/templates/TemplateLibrary.hpp"
#include "engine/ui/Localization.hpp"
#include "engine/ui/Text.hpp"
#include "frame/assets/ResourceManager.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/NormalConstantDataSet.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/events/Native/LifeChangeArgs.hpp"
#include "frame/runtime/LogManager.hpp"
#include "ui/CollectCoinCurve.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIConfig.hpp"
#include "ui/UIManager.hpp"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace HotfixModule {

namespace {

// Returns a reference to the shared slot, so CreatResourcesBar can assign the bar through it and
// Bar can read it back.
std::shared_ptr<ResourcesBarWidget>& barWidget()
{
    return Engine::Service<std::shared_ptr<ResourcesBarWidget>>();
}

int Constant(const char* key)
{
    return GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::NormalConstantDataSet>()
        .GetIntByKey(key);
}

// Does nothing when the reference no longer leads to a live object.
void Activate(const Engine::ObjectRef& object, bool active)
{
    if (Engine::GameObject* live = object.Get())
        live->SetActive(active);
}

// Pads but never cuts: 7 gives "07" and 125 gives "125". The buffer has room for any 64-bit value
// with its sign and terminator.
std::string TwoDigits(long long value)
{
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", value);
    return text;
}

} // namespace

std::string ResourcesBarWidget::LifeTimerText(int life, int capOfLife, std::chrono::seconds toNextLife)
{
    if (life >= capOfLife)
        return Engine::UI::Localization::Instance().GetText("LifeMax");
    // A span that has already run out would be negative; it is held at zero and reads "00:00".
    const long long total = std::max<long long>(toNextLife.count(), 0);
    // Minutes are dropped from one hour up: 3599 s reads "59:59", 3600 s "01 Hour" and 7500 s "02
    // Hour".
    if (total >= 3600)
        return TwoDigits(total / 3600) + " Hour";
    return TwoDigits(total / 60) + ":" + TwoDigits(total % 60);
}

void ResourcesBarWidget::GetChild()
{
    UIWidget::GetChild();
    // Mind the field names: _lifeCount is the timer text, while _curLiftTotalText further down is
    // the number of lives.
    _lifeCount = FindChild<Engine::UI::Text>("_LifeCountText");
    _lifeGroup = FindChildObject("_LifeCount");
    _curLiftTotalText = FindChild<Engine::UI::Text>("_Text");
    unlimitedLifeObj = FindChildObject("_UnlimitedHeartIcon");
    _coinCount = FindChild<Engine::UI::Text>("_GoldCountText");
    _goldIcon = FindChildObject("_GoldIcon");
    _coinGroup = FindChildObject("_GoldCount");
    _selfAni = FindChild<Engine::Animator>("ResourcesBar_anim");
}

void ResourcesBarWidget::PlayAppearAni()
{
    if (Engine::Animator* animator = _selfAni.Get())
        animator->SetTrigger("open");
}

void ResourcesBarWidget::PlayDisappearAni()
{
    if (Engine::Animator* animator = _selfAni.Get())
        animator->SetTrigger("close");
}

void ResourcesBarWidget::CollectCoin(const std::string& coinKey, Engine::Vector3 starPos)
{
    // The icon gives the end of the flight and the bar's own object is the parent of the coins, so
    // without either there is nothing to fly.
    Engine::GameObject* icon = _goldIcon.Get();
    if (!icon || !sceneObject())
        return;
    const auto root = ResourceManager::AssetLoader().LoadAsset<const Engine::ObjectTemplate>(coinKey);
    if (!root) {
        LogManager::LogError("ResourcesBarWidget: no coin template " + coinKey);
        return;
    }
    for (int i = 0; i < kFlyingCoins; ++i) {
        Engine::GameObject* coin
            = Engine::TemplateLibrary::Instance().Instantiate(*root, coinKey, sceneObject());
        if (!coin)
            continue;
        // The position is set after parenting and in world space, so the start does not depend on
        // where the bar sits.
        coin->transform().SetLocalScale({ 1.f, 1.f, 1.f });
        coin->transform().SetPosition(starPos);
        // The last argument staggers the coins: 0, 0.15, 0.3, 0.45 and 0.6 s.
        std::make_shared<CollectCoinCurve>(coin, starPos, icon->transform().position(), i * kCoinInterval)
            ->StartFly();
    }
}

void ResourcesBarWidget::Init()
{
    UIWidget::Init();
    using Native::GameEvent;
    // This listener only plays a sound, and only for the OtherWay kind of change; the number
    // itself is updated by the listeners below.
    _listeners[0].Listen(GameEvent::LifeCountChanged, [](const std::any& message) {
        const auto* args = std::any_cast<Native::LifeChangeArgs>(&message);
        if (args && args->changeType == Native::LifeAddType::OtherWay) {
            LogManager::Log("播放体力增加音效！");
            AudioManager::Instance().PlayOneShot("BuyLives");
        }
    });
    _listeners[1].Listen(GameEvent::LifeRecoverTimeChange, [this](const std::any&) { UpdateCurLifeUI(); });
    _listeners[2].Listen(GameEvent::CoinCountChanged, [this](const std::any&) { StartCoinCountUp(); });
    _listeners[3].Listen(GameEvent::RefillEnergy, [this](const std::any&) { StartLifeCountUp(); });
    // Yields null when the group is gone or carries no UIButton.
    const auto button = [](const Engine::ObjectRef& group) {
        Engine::GameObject* live = group.Get();
        return live ? live->GetComponent<UIButton>() : nullptr;
    };
    AddButtonListener(
        button(_lifeGroup), [] { UIManager::ShowEnforceWindow(EnforceWindows::EnforceBuyEnergyWindow, {}); });
    AddButtonListener(button(_coinGroup),
        [] { UIManager::ShowEnforceWindow(EnforceWindows::EnforceBuyCoinByWatchAdsWindow, {}); });
}

void ResourcesBarWidget::Show(std::any data)
{
    UIWidget::Show(data);
    if (const auto* arg = std::any_cast<ResourcesBarArg>(&data))
        RegisterShow(*arg);
    else
        LogManager::LogError("ResourcesBarWidget: the data is not a ResourcesBarArg");
    // Ends a lives count-up that was still running; coin count-ups carry on.
    isTweening = false;
}

// The groups follow the latest request, whatever earlier windows asked for. A name already in the
// list is not added again, so one Hide is enough to remove it however often its window called
// Show.
void ResourcesBarWidget::RegisterShow(const ResourcesBarArg& arg)
{
    Activate(_lifeGroup, arg.showHealth);
    Activate(_coinGroup, arg.showGold);
    // Tested before the name is added below, since an empty list is what marks the bar as hidden
    // until now.
    if (_curAllNeedShowBarWindowList.empty()) {
        UpdateCurLifeUI();
        UpdateCoinUI();
        Engine::MessageBus::Instance().Broadcast(Native::GameEvent::ResourcesBarAppear);
    }
    if (std::find(_curAllNeedShowBarWindowList.begin(), _curAllNeedShowBarWindowList.end(), arg.windowName)
        == _curAllNeedShowBarWindowList.end())
        _curAllNeedShowBarWindowList.push_back(arg.windowName);
}

// A forced hide broadcasts the disappearance even if no window was registered, whereas an unforced
// one on an empty list only logs. A name that was never registered removes nothing, so the bar
// stays up for the others.
void ResourcesBarWidget::Hide(const std::string& windowName, bool isForce)
{
    if (isForce) {
        LogManager::Log("强制关闭ResourceBar");
        _curAllNeedShowBarWindowList.clear();
        HideSelf();
        return;
    }
    if (_curAllNeedShowBarWindowList.empty()) {
        LogManager::Log("ResBar已经隐藏！");
        return;
    }
    std::erase(_curAllNeedShowBarWindowList, windowName);
    if (!_curAllNeedShowBarWindowList.empty()) {
        std::string users;
        for (const std::string& name : _curAllNeedShowBarWindowList)
            users += name + "/";
        LogManager::Log(
            "[ResourcesBar相关]" + windowName + "希望隐藏ResourceBar,但是ResourceBar还有" + users + "要用");
        return;
    }
    LogManager::Log("[ResourcesBar相关]" + windowName + "关闭之后 没有window在用ResourceBar了 隐藏ResBar!");
    HideSelf();
}

// Leaves the list alone; both callers have emptied it by this point, which lets the next
// RegisterShow count as a first one.
void ResourcesBarWidget::HideSelf()
{
    Activate(_lifeGroup, false);
    Activate(_coinGroup, false);
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::ResourcesBarDisappear);
}

void ResourcesBarWidget::UpdateCurLifeUI()
{
    // A running count-up owns the number. Refreshing here would set _currentLife to the saved
    // value at once and cut the count short.
    if (isTweening)
        return;
    _currentLife = PersistantData::life();
    // The unlimited-lives buff shows its badge and its time left in place of the count.
    const bool unlimited = BuffManager::HasBuff(BuffEffect::UnlimitedLife);
    Activate(unlimitedLifeObj, unlimited);
    if (Engine::UI::Text* number = _curLiftTotalText.Get()) {
        number->gameObject().SetActive(!unlimited);
        number->SetText(std::to_string(_currentLife));
    }
    const EnergyManager& energy = EnergyManager::Instance();
    // The energy manager's spans are divided by 1000 to get whole seconds.
    const auto span = std::chrono::seconds(
        (unlimited ? energy.CurUnlimitedLifeTimeSpan() : energy.CurLifeDateTimeSpan()) / 1000);
    // With the buff on, 0 lives of a cap of 1 are passed so that the text is always the time left;
    // the real count could be at the cap and would give "LifeMax" instead.
    if (Engine::UI::Text* timer = _lifeCount.Get())
        timer->SetText(
            LifeTimerText(unlimited ? 0 : _currentLife, unlimited ? 1 : Constant("CapOfLife"), span));
}

void ResourcesBarWidget::UpdateCoinUI()
{
    if (Engine::UI::Text* coins = _coinCount.Get())
        coins->SetText(std::to_string(PersistantData::coin()));
}

// Counts from the number on screen rather than a stored one, so a change that arrives during a
// count-up continues from what the player sees. The saved count already holds the new total and
// serves as the end value. Without the text, both ends are equal.
void ResourcesBarWidget::StartCoinCountUp()
{
    int shown = PersistantData::coin();
    if (Engine::UI::Text* coins = _coinCount.Get())
        shown = std::atoi(coins->text().c_str());
    LogManager::Log("播放金币增加音效！");
    AudioManager::Instance().PlayOneShot("Match3SafeCoinAll");
    _coinCountUps.push_back({ 0.f, shown, PersistantData::coin() });
}

void ResourcesBarWidget::StartLifeCountUp()
{
    const int target = PersistantData::life();
    // Also keeps the division below from meeting a zero or negative difference.
    if (target <= _currentLife) {
        // Nothing to count up to: the count shows at once.
        isTweening = false;
        ShowLife(target);
        return;
    }
    isTweening = true;
    _lifeTarget = target;
    // The whole climb takes the same time however many lives are added: from 2 to 5 each step
    // lasts 0.5 / 3, about 0.17 s.
    _lifeStep = kCountUpSeconds / static_cast<float>(target - _currentLife);
    _lifeWait = _lifeStep;
}

// Number and timer are written together, so the timer turns to "LifeMax" on the very step that
// reaches the cap.
void ResourcesBarWidget::ShowLife(int life)
{
    _currentLife = life;
    if (Engine::UI::Text* number = _curLiftTotalText.Get())
        number->SetText(std::to_string(life));
    if (Engine::UI::Text* timer = _lifeCount.Get())
        timer->SetText(LifeTimerText(life, Constant("CapOfLife"),
            std::chrono::seconds(EnergyManager::Instance().CurLifeDateTimeSpan() / 1000)));
}

void ResourcesBarWidget::FrameUpdate()
{
    UIWidget::FrameUpdate();
    const float dt = Engine::Time::Instance().DeltaTime();
    // Overlapping count-ups all write the same text, so the newest, last in the list, is the one
    // seen. From 100 to 150, 0.25 s in, t is 0.5 and 125 shows. The final frame reads the saved
    // count instead of the stored end, picking up any change made meanwhile.
    for (CountUp& count : _coinCountUps) {
        count.elapsed += dt;
        const float t = std::min(count.elapsed / kCountUpSeconds, 1.f);
        const int shown
            = t >= 1.f ? PersistantData::coin() : count.from + static_cast<int>((count.to - count.from) * t);
        if (Engine::UI::Text* coins = _coinCount.Get())
            coins->SetText(std::to_string(shown));
    }
    // Removed only after the loop, so a finished count has already written its final value.
    std::erase_if(_coinCountUps, [](const CountUp& count) { return count.elapsed >= kCountUpSeconds; });
    if (isTweening) {
        _lifeWait -= dt;
        // Catches up after a long frame: with a step of 0.1 s and a full wait, a frame of 0.25 s
        // shows two more lives and leaves 0.05 s to wait.
        while (isTweening && _lifeWait <= 0.f) {
            _lifeWait += _lifeStep;
            // The count-up ends one step after the target is shown, and until then UpdateCurLifeUI
            // stays held off.
            if (_currentLife + 1 > _lifeTarget) {
                isTweening = false;
                break;
            }
            ShowLife(_currentLife + 1);
        }
    }
}

void ResourcesBarManager::CreatResourcesBar(
    const std::string& windowName, bool showGold, bool showHealth, bool showStar)
{
    // ResourcesBarArg is filled by position and has health before gold, the reverse of this
    // function's parameters, so the two swap places here and in ShowResourcesBar.
    barWidget() = UIManager::CreateWidget<ResourcesBarWidget>(
        UIManager::ResourcesBarParent(), ResourcesBarArg { windowName, showHealth, showGold, showStar });
}

void ResourcesBarManager::ShowResourcesBar(
    const std::string& windowName, bool showGold, bool showHealth, bool showStar)
{
    if (ResourcesBarWidget* bar = Bar())
        bar->Show(ResourcesBarArg { windowName, showHealth, showGold, showStar });
}

void ResourcesBarManager::HideResourcesBar(const std::string& windowName, bool isForce)
{
    if (ResourcesBarWidget* bar = Bar())
        bar->Hide(windowName, isForce);
}

// Null until the bar has been created and has finished loading; requests made before then are
// dropped, not queued.
ResourcesBarWidget* ResourcesBarManager::Bar()
{
    const auto& bar = barWidget();
    return bar && bar->IsLoaded() ? bar.get() : nullptr;
}

} // namespace HotfixModule
