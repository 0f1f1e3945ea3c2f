/*
 * Loads an SVG file with libxml2, expands its includes and indexes the elements by id. Indexing
 * also gathers the style rules into one string and drops comments, so the markup handed out later
 * contains neither. The index holds bare pointers into the document, which the sheet keeps alive
 * through shared ownership.
 */
#include "Assets/Sheet.h"

#include <libxml/parser.h>
#include <libxml/xinclude.h>

namespace Quandrel::Assets {

namespace {

template <auto Free>
using Deleter = decltype([](auto* pointer) { Free(pointer); });

// Takes ownership of a string that libxml2 allocated. Null becomes an empty string, so an absent
// attribute reads like an empty one.
std::string Take(xmlChar* text) {
    std::string copy = text ? reinterpret_cast<const char*>(text) : "";
    xmlFree(text);
    return copy;
}

std::string Attribute(const xmlNode* node, const char* name) {
    return Take(xmlGetProp(node, BAD_CAST name));
}

bool Is(const xmlNode* node, const char* name) {
    return xmlStrEqual(node->name, BAD_CAST name) != 0;
}

/// The element's markup; as a group, it draws in its own coordinates wherever it is put.
std::string Serialise(xmlNode* node, bool asGroup) {
    const std::unique_ptr<xmlNode, Deleter<xmlFreeNode>> copy(xmlCopyNode(node, 1));
    if (asGroup) {
        // Only the copy is renamed. A group, unlike a symbol, is drawn where it stands, and unlike
        // an svg element it sets up no viewport of its own.
        xmlNodeSetName(copy.get(), BAD_CAST "g");
    }

    const std::unique_ptr<xmlBuffer, Deleter<xmlBufferFree>> buffer(xmlBufferCreate());
    xmlNodeDump(buffer.get(), node->doc, copy.get(), 0, 0);
    return reinterpret_cast<const char*>(xmlBufferContent(buffer.get()));
}

std::shared_ptr<xmlDoc> Parse(const Path& file) {
    constexpr int Options = XML_PARSE_NONET | XML_PARSE_NOXINCNODE | XML_PARSE_NOBASEFIX;

    std::optional<SourceError> fault;
    // Keeps the first error that is not a warning. The handler points at a local variable, so it
    // must be removed before this function returns.
    xmlSetStructuredErrorFunc(&fault, [](void* context, auto* error) {
        auto& first = *static_cast<std::optional<SourceError>*>(context);
        if (!first && error->level != XML_ERR_WARNING) {
            first.emplace(Place{error->file ? error->file : "", error->line}, Split(error->message, '\n').front());
        }
    });

    const std::shared_ptr<xmlDoc> document(xmlReadFile(file.c_str(), nullptr, Options), xmlFreeDoc);
    // Zero means that there was nothing to include; only a negative count is a failure.
    const bool parsed = document && xmlXIncludeProcessFlags(document.get(), Options) >= 0;
    xmlSetStructuredErrorFunc(nullptr, nullptr);

    if (!parsed) {
        throw fault.value_or(SourceError({file}, "not a readable SVG file"));
    }
    return document;
}

} // namespace

Sheet::Sheet(Path source) : file(std::move(source)), document(Parse(file)) {
    Index(xmlDocGetRootElement(document.get()));
}

void Sheet::Index(xmlNode* parent) {
    for (xmlNode *node = parent->children, *next = nullptr; node; node = next) {
        // Fetched beforehand, because the node may be freed below.
        next = node->next;
        if (node->type == XML_ELEMENT_NODE && Is(node, "style")) {
            style += Take(xmlNodeGetContent(node));
        }
        if (node->type == XML_COMMENT_NODE || Is(node, "style")) {
            xmlUnlinkNode(node);
            xmlFreeNode(node);
            continue;
        }
        if (node->type != XML_ELEMENT_NODE) {
            continue;
        }

        if (const std::string id = Attribute(node, "id"); !id.empty()) {
            // The first element with an id wins, except for the views handled below.
            const bool isNew = elements.emplace(id, node).second;
            if (isNew && (Is(node, "symbol") || Is(node, "view"))) {
                subjects.push_back(id);
            }

            // A costume's own view replaces the one of the figure that it includes.
            if (Is(node, "view") && parent == xmlDocGetRootElement(document.get())) {
                elements[id] = node;
            }
        }
        Index(node);
    }
}

bool Sheet::IsDrawing() const {
    return !Attribute(xmlDocGetRootElement(document.get()), "viewBox").empty();
}

Words Sheet::Ids() const {
    // These come out sorted, as the map keeps them, unlike the subjects.
    Words ids;
    for (const auto& [id, node] : elements) {
        ids.push_back(id);
    }
    return ids;
}

std::string Sheet::Markup(const std::string& id) const {
    return Serialise(elements.at(id), false);
}

Sheet::Subject Sheet::SubjectOf(const std::string& id) const {
    xmlNode* root = xmlDocGetRootElement(document.get());
    xmlNode* node = id.empty() ? root : elements.at(id);
    const Place place{file, node->line};

    const auto frame = Box::Parse(Attribute(node, "viewBox"));
    if (!frame) {
        throw SourceError(place, "a drawing needs a viewBox");
    }

    const std::string hidden = Attribute(node, "data-hide");
    // A view supplies only the frame and the hidden words, while the markup is that of the whole
    // file: a view of 0 0 40 40 frames that corner of everything. A symbol supplies its own
    // markup.
    return {place, Serialise(Is(node, "view") ? root : node, true), *frame, hidden.empty() ? Words{} : Split(hidden, ' ')};
}

} // namespace Quandrel::Assets
