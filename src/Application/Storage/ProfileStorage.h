#pragma once

#include "Application/Exceptions.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Games.Core/Device/QdVersion.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

namespace Quandrel::Games::Vtx {

class UserProfile;

class SaveUserProfileException : public QdApplicationException {
public:
    explicit SaveUserProfileException(std::exception_ptr inner)
        : QdApplicationException("Unable to save UserProfile.", std::move(inner)) {}
};

/// The stored profile was written by a newer app.
class UnsupportedUserProfileVersion : public QdApplicationException {
public:
    UnsupportedUserProfileVersion(int dtoVersion, int maxSupportedVersion)
        : QdApplicationException(
              fmt::format("The DTO has a version of {} when the max supported version is {}.", dtoVersion, maxSupportedVersion)),
          DtoVersion(dtoVersion),
          MaxSupportedVersion(maxSupportedVersion) {}

    int DtoVersion;
    int MaxSupportedVersion;
};

class UserProfileNotFoundException : public QdApplicationException {
public:
    UserProfileNotFoundException() : QdApplicationException("The UserProfile could not be found.") {}
};

/// A stored profile record of any format version.
class IVersionedUserProfileDto : public virtual Object {
public:
    /// The version of the app that wrote it.
    virtual QdVersion AppVersion() const = 0;
    virtual int ProfileVersion() const = 0;
};

class ILoadUserProfile : public virtual Object {
public:
    /// Makes the stored profile the live one and gives it; null when nothing is stored.
    virtual Ref<UserProfile> Execute() = 0;

    /// The same, for a frame that must not wait for the file.
    virtual Task<Ref<UserProfile>> ExecuteAsync() { co_return Execute(); }
};

/// An entry of the device's own that every session's start reads, and whose decryption would cost that frame half a
/// millisecond: the start has it read on another thread while the profile is read.
class IReadAheadAtSessionStart : public virtual Object {
public:
    virtual void ReadAhead() = 0;
};

/// An entry of the device's own that the launch reads as the services start, before any session: the launch has it read on
/// another thread from the moment the stores are there, a frame or more before it is asked for.
class IReadAheadAtLaunch : public virtual Object {
public:
    virtual void ReadAhead() = 0;
};

class ILoadUserProfileDto : public virtual Object {
public:
    /// Null when nothing is stored.
    virtual Ref<IVersionedUserProfileDto> Execute() = 0;
};

class ISaveUserProfileDto : public virtual Object {
public:
    /// Returns once the record has been written; otherwise it throws, and the stored profile is as it was.
    virtual void Execute(const Ref<IVersionedUserProfileDto>& dto) = 0;
};

class IDeleteUserProfileDto : public virtual Object {
public:
    virtual void Execute() = 0;
};

class ITestUserProfileDtoExistence : public virtual Object {
public:
    virtual bool Execute() = 0;
};

class ISetAsideLocalData : public virtual Object {
public:
    /// Empties the local store for a new player. What the game could not read there, such as the files of another device id,
    /// which may come back, is moved into the recovery folder rather than deleted.
    virtual void Execute() = 0;
};

} // namespace Quandrel::Games::Vtx
