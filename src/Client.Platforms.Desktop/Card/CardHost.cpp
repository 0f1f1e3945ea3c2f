#include "Client.Platforms.Desktop/Card/CardHost.h"

#include "Client.Platforms.Desktop/Card/StandInCard.h"

#include <vector>

namespace Quandrel::Games::Vtx::Desktop {

Task<bool> CardHost::Show(CardContent content, bool closesEarly) {
    const Task<> timeUp = Task<>::Delay(closesEarly ? Duration * 0.5 : Duration);
    const Ref<Engine::SceneObject> parent = canvas.Lock();
    if (!parent) {
        co_await timeUp;
        co_return !closesEarly;
    }

    const auto card = StandInCard::Create(*parent, content);
    const std::vector<Task<>> endings{timeUp, card->Closed()};
    const Task<> ending = co_await Task<>::WhenAny(endings);
    card->Dispose();
    co_return ending == timeUp && !closesEarly;
}

} // namespace Quandrel::Games::Vtx::Desktop
