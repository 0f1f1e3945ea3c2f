/*
 * Decides whether a tween can go on, and logs and ends one whose callback threw.
 */
#include "Quandrel.Games.Core.Engine/Animation/TweenBase.h"

#include "Engine/Scene/SceneObject.h"
#include "Quandrel.Core/Logging/QdLog.h"

namespace Quandrel::Games {

bool TweenBase::IsLive() const {
    return !IsDestroyed() && !Owner().IsDestroyed();
}

void TweenBase::Fail(std::string_view failure, bool namesObject) {
    // Must run inside a catch block, as Guard does, or there is no current exception.
    Args args{Arg::Exception(std::current_exception())};
    if (namesObject) {
        args.insert(args.begin(), Arg::String("sceneObject", Owner().Name()));
    }

    QdLog::Error(failure, args);
    Abort();
}

} // namespace Quandrel::Games
