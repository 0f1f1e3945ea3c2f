#include "Engine/Graphics/Models.h"

#include "Engine/Graphics/MeshGraphic.h"
#include "Engine/Platform/ContentReport.h"
#include "Engine/Platform/Resources.h"

#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quandrel::Engine {

namespace {

class ModelReader {
public:
    Mesh Result;

    /// False for a malformed line.
    bool Read(const std::string& line) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string kind;
        words >> kind;

        if (kind == "v") {
            return ReadPoint(words);
        }
        if (kind == "vt") {
            Vector2& uv = uvs.emplace_back();
            return static_cast<bool>(words >> uv.x >> uv.y);
        }
        return kind != "f" || ReadFace(words);
    }

private:
    bool ReadPoint(std::istream& words) {
        Vertex& point = points.emplace_back();
        if (!(words >> point.Position.x >> point.Position.y >> point.Position.z)) {
            return false;
        }
        if (Color tint; words >> tint.r >> tint.g >> tint.b) {
            point.Tint = tint;
        }
        return true;
    }

    bool ReadFace(std::istream& words) {
        const auto first = static_cast<std::uint32_t>(Result.Vertices.size());
        for (std::string corner; words >> corner;) {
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
    bool ReadCorner(const std::string& corner) {
        std::istringstream numbers(corner);
        std::size_t point = 0;
        std::size_t uv = 0;
        char slash = 0;
        numbers >> point >> slash >> uv;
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

/// The models are the game's own and never change while it runs, and every match builds its arena anew.
Mesh ModelMesh(const std::string& path) {
    static std::mutex guard;
    static std::map<std::string, Mesh, std::less<>> parsed;

    const std::lock_guard lock(guard);
    if (const auto found = parsed.find(path); found != parsed.end()) {
        return found->second;
    }

    const std::optional<std::string> text = Resources::Read(path + ".obj");
    if (!text) {
        ContentReport::AddMissing(path);
        throw std::invalid_argument("Unable to find the model '" + path + "'.");
    }
    return parsed.emplace(path, ParseModel(*text)).first->second;
}

} // namespace

Mesh ParseModel(std::string_view text) {
    ModelReader reader;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        if (!reader.Read(line)) {
            throw std::invalid_argument("Unable to read the model line '" + line + "'.");
        }
    }
    return std::move(reader.Result);
}

Ref<SceneObject> CreateModel(std::string_view resourcePath) {
    const std::string path(resourcePath);
    Mesh mesh = ModelMesh(path);
    Ref<SceneObject> object = SceneObject::Create(std::filesystem::path(path).filename().string());
    object->AddComponent<MeshGraphic>(std::move(mesh));
    return object;
}

} // namespace Quandrel::Engine
