#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Screens/SpecialPackConversion/SpecialPackConversionModel.h"
#include "Presentation/Screens/SpecialPackConversion/SpecialPackConversionReward.h"

#include <vector>

namespace Quandrel::Games::Vtx {
class Flocker;
class SimpleModalLayer;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion {

/// Dims the screen, flies the items of a bought pack into their counters one after another, and ticks each off.
class SpecialPackConversionRewarder final : public VtxControl {
public:
    /// Every pack has an avatar. The other items are null where the popup does not show them.
    struct Sources {
        Ref<SpecialPackConversionReward> Avatar;
        Ref<SpecialPackConversionReward> Coins;
        Ref<SpecialPackConversionReward> Credits;
        Ref<SpecialPackConversionReward> Gems;
        Ref<SpecialPackConversionReward> PowerPack;
        Ref<SpecialPackConversionReward> TokenDoublers;
    };

    /// What flies, and in which ways the popups' flights differ.
    struct Flights {
        Sprite Coin;
        Sprite Credit;
        Sprite Gem;
        Sprite TokenDoubler;
        int NumGems = 10;
        bool SkipUnchanged = true;
        bool HideCountersAgain = false; ///< Those that were only shown for their flight.
    };

    struct CreateArgs {
        ControlArgs Control;
        SpecialPackConversionRewarder::Flights Flights;
        Ref<QdMaterial> Material;
        SpecialPackConversionRewarder::Sources Sources;
        SpecialPackConversionRewardTarget Targets;
    };

    static Ref<SpecialPackConversionRewarder> Create(const CreateArgs& args);

    /// Resolved when everything has landed and the rewarder is disabled.
    IPromise<> Animate(SpecialPackConversionPurchaseSucceededModel purchase);

private:
    using Item = Ref<SpecialPackConversionReward>;

    struct CurrencyFlight {
        CurrencyType Type{};
        Games::Sprite Sprite;
        Item Source;
        Ref<CurrencyTray> Tray;
        UpdatedField<int> Balance;
        int NumImages = 0;
    };

    void Build(const Ref<QdMaterial>& material);

    bool ShouldFly(const Item& source, UpdatedField<int> balance) const;
    IPromise<> FlyCurrency(CurrencyFlight flight);
    IPromise<> FlyTokenDoublers(UpdatedField<int> count);
    IPromise<> FlyAvatar(AvatarId avatarId);
    IPromise<> AnnouncePowerPack();

    /// Ends a flight: all that was lifted for it goes back.
    IPromise<> TickOff(Item source);

    Flights flights;
    Sources sources;
    SpecialPackConversionRewardTarget targets;
    std::vector<Ref<HierarchyRestorer>> lifted;

    Ref<QdAudioClip> aclSpeechWhoosh;
    Ref<QdAudioClip> aclTokenPing;
    Ref<QdAudioClip> aclTokenServo;
    Ref<QdAudioClip> aclTwinkle;
    Ref<Flocker> flocker;
    Ref<Label> label;
    Ref<SimpleModalLayer> modalLayer;
};

} // namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion
