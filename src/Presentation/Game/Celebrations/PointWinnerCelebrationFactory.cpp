/*
 * Chooses the celebration for an arena and passes the stage on unchanged to that arena's creator.
 * An id without a case of its own gets an object whose Animate does nothing, so callers need no
 * special path for it.
 */
#include "Presentation/Game/Celebrations/PointWinnerCelebrationFactory.h"

#include "Presentation/Game/Celebrations/Celebrations.h"

namespace Quandrel::Games::Vtx {

namespace {

class DefaultPointWinnerCelebration final : public IPointWinnerCelebration {
public:
    void Animate(Engine::Vector3, Engine::Vector3) override {}
};

} // namespace

Ref<IPointWinnerCelebration> PointWinnerCelebrationFactory::CreateFor(ArenaId arenaId, const CelebrationStage& stage) {
    using namespace Celebrations;

    switch (arenaId) {
    case ArenaId::Marva: return CreateMarva(stage);
    case ArenaId::Brody: return CreateBrody(stage);
    case ArenaId::Sherman: return CreateSherman(stage);
    case ArenaId::Jatt: return CreateJatt(stage);
    case ArenaId::Nana: return CreateNana(stage);
    case ArenaId::JiYu: return CreateJiYu(stage);
    case ArenaId::Rune: return CreateRune(stage);
    case ArenaId::Kosmo: return CreateKosmo(stage);
    case ArenaId::Romy: return CreateRomy(stage);
    case ArenaId::Cho: return CreateCho(stage);
    // Also catches ids added to the enum later: they run without a celebration, and the default
    // keeps compilers' usual missing-case warning silent.
    default: return Make<DefaultPointWinnerCelebration>();
    }
}

} // namespace Quandrel::Games::Vtx
