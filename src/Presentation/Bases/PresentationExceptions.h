#pragma once

#include "Quandrel.Core/Errors/Exceptions.h"

namespace Quandrel::Games::Vtx {

/// The root of the presentation's own failures.
class QdPresentationException : public QdException {
public:
    using QdException::QdException;
};

/// Rejects an animation that has handed over to another screen.
class AnimationAborted : public QdException {
public:
    AnimationAborted() : QdException("Animation aborted.") {}
};

/// Ends a chain of announcements early, for the reason given as its message.
class QdBreakChain : public QdException {
public:
    using QdException::QdException;
};

} // namespace Quandrel::Games::Vtx
