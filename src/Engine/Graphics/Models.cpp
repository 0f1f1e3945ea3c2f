#include "Engine/Graphics/Models.h"

#include "Engine/Graphics/MeshGraphic.h"
#include "Engine/Platform/ContentReport.h"
#include "Engine/Platform/Resources.h"
#include "Quandrel.Core/Async/Meanwhile.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quandrel::Engine {

namespace {

/// The words of a line, read one at a time without copying it, as a stream would read them but without setting one up
/// for each line: a model has hundreds.
class Words {
public:
    explicit Words(std::string_view line) : rest(line) {}

    /// Empty at the end of the line.
    std::string_view Next() {
        constexpr std::string_view Blanks = " \t\r\v\f";
        rest.remove_prefix(std::min(rest.find_first_not_of(Blanks), rest.size()));
        const std::string_view word = rest.substr(0, rest.find_first_of(Blanks));
        rest.remove_prefix(word.size());
        return word;
    }

    /// False, leaving the value as it was, unless the next word is a number as a whole; a leading plus is allowed.
    bool Next(float& value) {
        std::string_view word = Next();
        if (word.starts_with('+')) {
            word.remove_prefix(1);
        }
        float read = 0;
        const auto [end, error] = std::from_chars(word.begin(), word.end(), read);
        if (word.empty() || error != std::errc() || end != word.end()) {
            return false;
        }
        value = read;
        return true;
    }

private:
    std::string_view rest;
};

class ModelReader {
public:
    Mesh Result;

    /// False for a malformed line.
    bool Read(std::string_view line) {
        Words words(line.substr(0, line.find('#')));
        const std::string_view kind = words.Next();

        if (kind == "v") {
            return ReadPoint(words);
        }
        if (kind == "vt") {
            Vector2& uv = uvs.emplace_back();
            return words.Next(uv.x) && words.Next(uv.y);
        }
        return kind != "f" || ReadFace(words);
    }

private:
    bool ReadPoint(Words& words) {
        Vertex& point = points.emplace_back();
        if (!(words.Next(point.Position.x) && words.Next(point.Position.y) && words.Next(point.Position.z))) {
            return false;
        }
        if (Color tint; words.Next(tint.r) && words.Next(tint.g) && words.Next(tint.b)) {
            point.Tint = tint;
        }
        return true;
    }

    bool ReadFace(Words& words) {
        const auto first = static_cast<std::uint32_t>(Result.Vertices.size());
        for (std::string_view corner = words.Next(); !corner.empty(); corner = words.Next()) {
            if (!ReadCorner(corner)) {
                return false;
            }
        }
        for (std::uint32_t last = first + 2; last < Result.Vertices.size(); ++last) {
            Result.Indices.insert(Result.Indices.end(), {first, last - 1, last});
        }
        return true;
    }

    /// "point", "point/uv", "point//normal" or "point/uv/normal", each counted from 1.
    bool ReadCorner(std::string_view corner) {
        std::size_t point = 0;
        const char* next = std::from_chars(corner.begin(), corner.end(), point).ptr;
        std::size_t uv = 0;
        if (next != corner.end() && std::from_chars(next + 1, corner.end(), uv).ec != std::errc()) {
            uv = 0; // "point//normal"
        }
        if (point == 0 || point > points.size() || uv > uvs.size()) {
            return false;
        }

        Vertex& vertex = Result.Vertices.emplace_back(points[point - 1]);
        vertex.Uv = uv > 0 ? uvs[uv - 1] : Vector2(0);
        return true;
    }

    std::vector<Vertex> points;
    std::vector<Vector2> uvs;
};

/// A model's triangles read from its file; none when there is no such file.
std::optional<Mesh> ReadModel(const std::filesystem::path& file) {
    const std::unique_ptr<const Resources::MappedFile> mapped = Resources::MapFile(file);
    if (!mapped) {
        return std::nullopt;
    }
    return ParseModel(mapped->Bytes());
}

/// The models are the game's own and never change while it runs, and every match builds its arena anew: each is read once,
/// on the first need of it or on another thread ahead of it, and kept.
class ModelStore {
public:
    static ModelStore& Instance() {
        static ModelStore store;
        return store;
    }

    void Prepare(std::string_view path) {
        const std::lock_guard lock(guard);
        if (parsed.contains(path) || reading.contains(path)) {
            return;
        }
        // The path is made here: the resource root is the main thread's.
        reading.emplace(path, RunMeanwhile([file = Resources::PathOf(std::string(path) + ".obj")] { return ReadModel(file); }));
    }

    Mesh MeshOf(const std::string& path) {
        const std::lock_guard lock(guard);
        if (const auto found = parsed.find(path); found != parsed.end()) {
            return found->second;
        }
        std::optional<Mesh> mesh = TakeRead(path);
        if (!mesh) {
            ContentReport::AddMissing(path);
            throw std::invalid_argument("Unable to find the model '" + path + "'.");
        }
        return parsed.emplace(path, *std::move(mesh)).first->second;
    }

private:
    /// What the reading ahead found, waiting for it if need be, else the model read now. A malformed model throws either way
    /// and is read again on the next need, as one that was never read ahead.
    std::optional<Mesh> TakeRead(const std::string& path) {
        const auto found = reading.find(path);
        if (found == reading.end()) {
            return ReadModel(Resources::PathOf(path + ".obj"));
        }
        WorkResult<std::optional<Mesh>> read = std::move(found->second);
        reading.erase(found);
        return read.get();
    }

    std::mutex guard;
    std::map<std::string, Mesh, std::less<>> parsed;
    std::map<std::string, WorkResult<std::optional<Mesh>>, std::less<>> reading;
};

} // namespace

Mesh ParseModel(std::string_view text) {
    ModelReader reader;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (!reader.Read(line)) {
            throw std::invalid_argument("Unable to read the model line '" + std::string(line) + "'.");
        }
    }
    return std::move(reader.Result);
}

void PrepareModels(std::initializer_list<std::string_view> resourcePaths) {
    for (const std::string_view path : resourcePaths) {
        ModelStore::Instance().Prepare(path);
    }
}

Ref<SceneObject> CreateModel(std::string_view resourcePath) {
    const std::string path(resourcePath);
    Mesh mesh = ModelStore::Instance().MeshOf(path);
    Ref<SceneObject> object = SceneObject::Create(std::filesystem::path(path).filename().string());
    object->AddComponent<MeshGraphic>(std::move(mesh));
    return object;
}

} // namespace Quandrel::Engine
