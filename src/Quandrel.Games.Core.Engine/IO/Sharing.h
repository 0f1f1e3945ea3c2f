#pragma once

#include "Quandrel.Core/Async/Promise.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <string>

namespace Quandrel::Games {

/// Hands a file to other apps.
class ISharingAdapter : public virtual Object {
public:
    virtual IPromise<> ShareFile(const std::string& filePath) = 0;
};

/// For a platform that cannot share.
class NullSharingAdapter final : public ISharingAdapter {
public:
    IPromise<> ShareFile(const std::string& filePath) override {
        QdLog::Debug("NullSharingAdapter: would have shared file '" + filePath + "'");
        return Promise<>::Resolved();
    }
};

} // namespace Quandrel::Games
