#pragma once

#include "Client.Platforms.Desktop/Support/Phone.h"
#include "Quandrel.Core/Support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Quandrel::Games::Vtx::Desktop {

/// A clock, and a folder for the data of phones that share one set of servers.
class PhoneTest : public testing::Test {
protected:
    Phone Start(const std::string& name, const std::string& setting = "standin.online=true") {
        return Phone(loop, folder.Path() / name, {"standin.servicesDir=" + (folder.Path() / "services").string(), setting});
    }

    Testing::MainLoop loop;
    Testing::TemporaryFolder folder;
};

MATCHER_P(FailedWith, message, "") {
    *result_listener << FullTextOf(arg.InnerException());
    return arg.IsFaulted() && MessageOf(arg.InnerException()).contains(message);
}

} // namespace Quandrel::Games::Vtx::Desktop
