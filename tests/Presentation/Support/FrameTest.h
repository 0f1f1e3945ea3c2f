#pragma once

#include "Application/Services/UserNameValidator.h"
#include "Application/Support/RecordingAnalytics.h"
#include "Engine/Graphics/Canvas.h"
#include "Presentation/Audio/BackgroundAudioPlayer.h"
#include "Presentation/Frame/FrameSetup.h"
#include "Presentation/Frame/ScreenManager.h"
#include "Presentation/Gui.h"
#include "Presentation/Style/FontLibrary.h"
#include "Quandrel.Core/Ioc/ContainerBuilder.h"
#include "Quandrel.Core/Support/LogCapture.h"
#include "Quandrel.Games.Core.Engine/Audio/QdAudioPlayer.h"
#include "Quandrel.Games.Core.Engine/Props/IPropContainer.h"
#include "Quandrel.Games.Core.Engine/Support/GuiTest.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

#include <string>
#include <vector>

namespace Quandrel::Games::Vtx {

/// The screen stack, the catalogues and the message boxes on a headless canvas, without the application behind them.
class FrameTest : public GuiTest {
protected:
    struct SilentHaptics final : IHapticGenerator {
        void Fire(float) override {}
        void Prepare() override {}
    };

    FrameTest() {
        const auto clips = Make<AudioClipLibrary>();
        ContainerBuilder builder;
        builder.RegisterSingleton<MessageBus>(bus);
        builder.RegisterSingleton<RecordingAnalytics, IAnalytics>();
        builder.RegisterSingleton<ILocaleProvider>(locale);
        builder.RegisterSingleton<TextProvider>(Make<TextProvider>("en-US"));
        builder.RegisterSingleton<QdAudioPlayer>(QdAudioPlayer::Create());
        builder.RegisterSingleton<AudioClipLibrary>(clips);
        builder.RegisterSingleton<BackgroundAudioPlayer>(BackgroundAudioPlayer::Create(clips));
        builder.RegisterSingleton<FontLibrary>();
        builder.RegisterSingleton<TextureLibrary>(Make<TextureLibrary>(Make<TextureLoader>(services)));
        builder.RegisterSingleton<UserNameValidator>(Make<UserNameValidator>(3, 18));
        RegisterFrame(builder, view, NullPropContainer::Instance);

        container = builder.Build();
        InitialiseFrame(services, *container, Make<PlainLabels>(), Make<SilentHaptics>());
        screens = container->Resolve<ScreenManager>();
    }

    ~FrameTest() override { container->Dispose(); }

    /// Runs enough frames for a screen that was asked for to be pushed and to open.
    void Settle() { Step(5); }

    /// Runs frames until the screen is made, for a second at most, as one with much to make takes a frame for each part.
    Ref<Screen> Open(ScreenModel model) {
        const auto creation = screens->Create(std::move(model));
        Settle();
        for (int frame = 0; frame < 60 && !creation.IsCompleted(); ++frame) {
            Step();
        }
        creation.Result()->Open(false).SurfaceErrors();
        Settle();
        return creation.Result();
    }

    /// The class names of the screens, bottom first.
    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        for (const Ref<Screen>& screen : screens->Stack()) {
            names.push_back(screen->ClassName());
        }
        return names;
    }

    /// The topmost control of that name; null when there is none.
    template <class T = Control>
    Ref<T> Find(std::string_view name) const {
        return FindIn(view->Owner(), name).template As<T>();
    }

    using GuiTest::Tap;

    /// Taps the middle of a control, whatever lies over it, and settles.
    void Tap(const Ref<Control>& control) {
        const Vector2 centre = Engine::LocalToScreenRect(control->Owner(), control->Transform().Rectangle()).Center();
        Tap({centre.x, 844 - centre.y});
        Settle();
    }

    void TapOutside() {
        Tap({5, 835});
        Settle();
    }

    Testing::LogCapture log{{.Types = {&typeid(ScreenManager)}}};
    Ref<MessageBus> bus = Make<MessageBus>();
    Ref<Container> container;
    Ref<ScreenManager> screens;

private:
    static Ref<Control> FindIn(Engine::SceneObject& object, std::string_view name) {
        for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
            if (const Ref<Control> found = FindIn(**child, name)) {
                return found;
            }
        }
        return object.Name() == name ? object.GetComponent<Control>() : nullptr;
    }
};

} // namespace Quandrel::Games::Vtx
