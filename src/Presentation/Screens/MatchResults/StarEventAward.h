#pragma once

#include "Presentation/Bases/VtxControl.h"

#include <string>

namespace Quandrel::Games {
class Image;
class Label;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::MatchResults {

/// A star that waits, dimmed, for a player's star points and then counts them up.
class StarEventAward final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        bool PlayAudio = false;
        Ref<QdTexture> Texture;
    };

    static Ref<StarEventAward> Create(const CreateArgs& args);

    /// Enables the award in its waiting state. One of the other two follows.
    void AnimateIn();
    IPromise<> EarnStars(int starsEarned);
    IPromise<> NoConnection();

private:
    struct Look {
        float FrontBounce;
        float BackBounce;
        float Swing;     ///< How far the two layers then breathe against each other.
        float SwingTime; ///< Seconds.
    };

    void Build(const CreateArgs& args);
    void BuildLabels();
    IPromise<> Bounce(Look look);
    IPromise<> Count(int starsEarned);
    void ShowCount(int count);

    Ref<QdAudioClip> aclCount; ///< Only with the audio.
    Ref<QdAudioClip> aclGlow;
    Ref<Image> backStar;
    std::string countPattern; ///< The count's markup, made once, with a placeholder for the count.
    Ref<Image> frontStar;
    Ref<Image> glow;
    Ref<Image> noConnection;
    bool playAudio = false;
    int shownCount = 0;
    Ref<Label> title;
    Ref<Label> value;
};

} // namespace Quandrel::Games::Vtx::Screens::MatchResults
