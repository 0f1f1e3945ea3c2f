#pragma once

#include "Assets/Box.h"
#include "Assets/Files.h"

#include <map>
#include <memory>
#include <string>

// NOLINTBEGIN(bugprone-reserved-identifier): the XML library's own names
struct _xmlDoc;
struct _xmlNode;
// NOLINTEND(bugprone-reserved-identifier)

namespace Quandrel::Assets {

/// One SVG file, with its includes resolved and its elements known by id.
class Sheet {
public:
    /// What an id, or the file as a whole, draws.
    struct Subject {
        Assets::Place Place;
        std::string Markup;
        Box Frame;
        Words Hidden;
    };

    explicit Sheet(Path file);

    const Path& File() const { return file; }

    /// The rules of all its style elements.
    const std::string& Style() const { return style; }

    /// The ids of its symbols and views, in the file's order.
    const Words& Subjects() const { return subjects; }

    /// Whether the file is a drawing itself, and not only a collection of symbols.
    bool IsDrawing() const;

    Words Ids() const;
    bool Has(const std::string& id) const { return elements.contains(id); }

    /// The markup of an element as it stands.
    std::string Markup(const std::string& id) const;

    /// A symbol, a view of the whole file, or with an empty id the whole file.
    Subject SubjectOf(const std::string& id) const;

private:
    void Index(_xmlNode* parent);

    Path file;
    std::shared_ptr<_xmlDoc> document;
    std::map<std::string, _xmlNode*> elements;
    Words subjects;
    std::string style;
};

} // namespace Quandrel::Assets
