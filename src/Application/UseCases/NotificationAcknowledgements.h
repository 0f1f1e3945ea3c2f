#pragma once

#include "Application/UseCases/UseCaseBase.h"
#include "Core/Ids.h"

namespace Quandrel::Games::Vtx {

// Each takes away a badge that the player has seen. None throws.

class UserAcknowledgesNewCharacterNotification : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    void Execute(CharacterId characterId);
};

class UserAcknowledgesUpgradableCharacterNotification : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    void Execute(CharacterId characterId);
};

class UserAcknowledgesReauthenticationRequired : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    void Execute();
};

} // namespace Quandrel::Games::Vtx
