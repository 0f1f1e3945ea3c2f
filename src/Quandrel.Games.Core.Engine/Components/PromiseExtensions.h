#pragma once

#include "Quandrel.Games.Core.Engine/Components/QdBehaviour.h"

#include <memory>
#include <utility>

/// Chains a component's routines and waits onto a promise.
namespace Quandrel::Games::PromiseExtensions {

inline IPromise<> StartCo(const IPromise<>& promise, Ref<QdBehaviour> behaviour, Engine::Routine routine) {
    return promise.Then([behaviour, held = std::make_shared<Engine::Routine>(std::move(routine))] {
        return behaviour->StartCo(std::move(*held));
    });
}

/// Passes the promise's value on after `delay` seconds. A rejection is not passed on.
template <class T>
IPromise<T> Wait(const IPromise<T>& promise, Ref<QdBehaviour> behaviour, float delay) {
    if (delay <= 0) {
        return promise;
    }

    const Promise<T> delayed;
    const auto wait = [delayed, behaviour, delay](const auto&... value) {
        behaviour->Wait(delay).Then([delayed, value...] { delayed.Resolve(value...); });
    };
    if constexpr (std::is_void_v<T>) {
        promise.Then(wait);
    } else {
        promise.Then([wait](const T& value) { wait(value); });
    }
    return delayed.Outcome();
}

} // namespace Quandrel::Games::PromiseExtensions
