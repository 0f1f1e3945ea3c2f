/*
 * Renders sound recipes to Ogg files with the external programs sox, abc2midi and fluidsynth. Each
 * layer is recorded to bare samples, trimmed and mixed in at its start times, after which the mix
 * is folded for a loop, levelled and encoded. The programs exchange files in a temporary folder
 * that lasts as long as one rendering. Planning only computes keys; the rendering waits in the
 * output's function.
 */
#include "Assets/Sound.h"

#include "Assets/SoundRecipes.h"
#include "Assets/Waveform.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace Quandrel::Assets {

namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";

/// A temporary folder in which the sound programs pass their files along.
class Studio {
public:
    explicit Studio(int channels) : channels(channels) {
        std::string pattern = (std::filesystem::temp_directory_path() / "spinzy-sound-XXXXXX").string();
        // mkdtemp writes the final name over the Xs, so it needs a buffer that it can change.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("Unable to make a temporary folder.");
        }
        folder = pattern;
    }

    ~Studio() {
        // With an error code, a failed removal is reported instead of thrown out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    Waveform Record(const Synthesis& synthesis) const {
        // The -n stands for an empty input, so the effects make all the sound. -R fixes the random
        // seed, which keeps the result repeatable.
        Run({{"sox", "-R", "-r", rate, "-n"}, Raw(channels, "take.raw"), synthesis.Effects});
        return Waveform(channels, ReadFile(folder / "take.raw"));
    }

    Waveform Record(const Score& score) const {
        WriteFile(folder / "tune.abc", score.Notation);
        Run({{"abc2midi", "tune.abc", "-o", "tune.mid"}});
        Run({{"fluidsynth", "-ni", "-o", "synth.dynamic-sample-loading=1", "-r", rate},
             {"-T", "raw", "-O", "float", "-F", "tune.raw", SoundFont, "tune.mid"}});
        // The tune is read as two channels, which sox mixes down when the recording is mono.
        Run({{"sox", "-R"}, Raw(2, "tune.raw"), Raw(channels, "take.raw")});
        return Waveform(channels, ReadFile(folder / "take.raw"));
    }

    std::string Encode(const Waveform& mix) const {
        WriteFile(folder / "mix.raw", mix.RawSamples());
        Run({{"sox", "-R"}, Raw(channels, "mix.raw"), {"-C", "4", "clip.ogg"}});
        return ReadFile(folder / "clip.ogg");
    }

private:
    /// How SoX is told of a file of bare samples.
    Words Raw(int channelCount, const std::string& file) const {
        return {"-t", "f32", "-r", rate, "-c", std::to_string(channelCount), file};
    }

    /// Runs the command that the groups of words make up, in the folder and without a shell.
    void Run(std::vector<Words> groups) const {
        // Spawning needs pointers to changeable characters, hence the groups passed by value; they
        // must stay untouched until the child has started.
        std::vector<char*> arguments;
        for (Words& group : groups) {
            for (std::string& word : group) {
                arguments.push_back(word.data());
            }
        }
        arguments.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child carries these actions out in order: it enters the folder first, so the log
        // lands there. The parent's own directory, which all its threads share, stays as it is.
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "log", O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

        pid_t child = 0;
        const int error = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) {
            throw std::runtime_error("Unable to start " + groups.front().front() + ".");
        }

        int status = 0;
        // A status other than zero covers both a failing exit code and death by a signal. The log
        // then becomes the message.
        if (waitpid(child, &status, 0) != child || status != 0) {
            throw std::runtime_error(ReadFile(folder / "log"));
        }
    }

    const std::string rate = std::to_string(Waveform::Rate);
    int channels;
    Path folder;
};

Waveform Record(const Studio& studio, const SoundLayer& layer) {
    try {
        return std::visit([&](const auto& source) { return studio.Record(source); }, layer.Source);
    } catch (const std::runtime_error& error) {
        throw SourceError(layer.Place, error.what());
    }
}

// A loop of 12 gives two channels; a loop of 10 or less, or none, gives one.
std::string Render(const SoundRecipe& recipe) {
    // Only a mono sound can be given a place at the table; music has no place, and is stereo.
    const int channels = recipe.Loop.value_or(0) > 10 ? 2 : 1;
    const Studio studio(channels);

    Waveform mix(channels);
    for (const SoundLayer& layer : recipe.Layers) {
        Waveform take = Record(studio, layer);
        take.Trim();
        for (const double start : layer.Starts) {
            mix.Mix(take, start, layer.Gain);
        }
    }

    if (recipe.Loop) {
        mix.FoldInto(*recipe.Loop);
    }
    mix.Normalise(recipe.Level);
    return studio.Encode(mix);
}

std::string KeyOf(const SoundRecipe& recipe) {
    // The first word is a version: raise it when the rendering changes, or the cache keeps
    // returning the old sound. The recipe's name is left out, so equal recipes share one key.
    Words words = {"sound 1", std::to_string(recipe.Loop.value_or(0)), std::to_string(recipe.Level)};
    for (const SoundLayer& layer : recipe.Layers) {
        for (const double start : layer.Starts) {
            words.push_back(std::to_string(start));
        }
        words.push_back(std::to_string(layer.Gain));

        const auto* score = std::get_if<Score>(&layer.Source);
        const Words source = score != nullptr ? Words{score->Notation} : std::get<Synthesis>(layer.Source).Effects;
        words.insert(words.end(), source.begin(), source.end());
    }
    return Hash({words.begin(), words.end()});
}

} // namespace

void PlanSounds(const Project& project, Plan& plan) {
    for (const SoundRecipe& recipe : ReadSoundRecipes(project.Sources("Audio"))) {
        // Captured by value, because the function runs after the loop has ended.
        plan.Outputs.push_back({"Audio/" + recipe.Name + ".ogg", KeyOf(recipe), [recipe] { return Render(recipe); }});
    }
}

} // namespace Quandrel::Assets
