#pragma once

#include "Presentation/Screens/Home/HomeControl.h"

#include <vector>

namespace Quandrel::Games::Vtx::Screens::Home {

/// A string of tokens that swing from one place to another.
class HomeTokenFlocker final : public HomeControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
        int NumImages = 0;
        Games::Sprite Sprite;
    };

    static Ref<HomeTokenFlocker> Create(const CreateArgs& args);

    /// Between two points measured from the flocker's middle. Ends as the last token lands.
    IPromise<> Animate(Engine::Vector2 startPos, Engine::Vector2 targetPos);

private:
    IPromise<> Fly(Ref<Image> image, Engine::Vector2 startPos, Engine::Vector2 targetPos);

    Ref<QdAudioClip> aclPing;
    Ref<QdAudioClip> aclServo;
    std::vector<Ref<Image>> images;
};

} // namespace Quandrel::Games::Vtx::Screens::Home
