// spinzy-save-crash [KILLS]: kills the profile's writer at random moments, on a healthy, a full and a read-only disk.

#include "Infrastructure/Support/CrashTrial.h"
#include "Quandrel.Core/Text/Strings.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace Quandrel;
    using namespace Games::Vtx::Infrastructure;

    const int kills = argc > 1 ? TryParseInt(argv[1]).value_or(0) : 1000;
    if (kills < 1) {
        std::cerr << "usage: spinzy-save-crash [KILLS]\n";
        return 2;
    }

    for (const Disk disk : EnumValues<Disk>) {
        CrashTrial trial;
        for (int kill = 1; kill <= kills; ++kill) {
            if (!trial.Survives(disk)) {
                std::cout << Format("{0} disk: kill {1} lost the profile\n", disk, kill);
                return 1;
            }
        }
        std::cout << Format("{0} disk: {1:N0} kills, {2:N0} saves written, no profile lost\n", disk, kills, trial.SavesWritten());
    }
}
