/*
 * Opens a font file and answers three questions about it: which characters it has, which glyphs a
 * run of text turns into and where, and what a glyph's distance field looks like. HarfBuzz does
 * the shaping and measuring and FreeType draws the fields, both from the same bytes in memory.
 * Lengths are divided by the font's units per em, so shaped results hold at any size, while fields
 * are in pixels at the size given to the constructor. The const methods still write to one shared
 * buffer, one shared face and several caches, so calls on one typeface must not overlap.
 */
#include "Engine/Text/Typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>
#include <hb-ot.h>
#include <hb.h>

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Quandrel::Engine {

namespace {

constexpr hb_feature_t Without(hb_tag_t feature) {
    return {.tag = feature, .value = 0, .start = HB_FEATURE_GLOBAL_START, .end = HB_FEATURE_GLOBAL_END};
}

// The same list goes into making a plan and into executing it, and the two must agree.
constexpr std::array NoLigatures{Without(HB_TAG('l', 'i', 'g', 'a')), Without(HB_TAG('c', 'l', 'i', 'g')),
                                 Without(HB_TAG('c', 'a', 'l', 't'))};

/// Naming no language keeps the glyphs the same on every machine, and so the ones that were baked.
hb_language_t Undetermined() {
    // Looked up once; the -1 says that the string ends at its null.
    static const hb_language_t language = hb_language_from_string("und", -1);
    return language;
}

} // namespace

struct Typeface::Handles {
    template <auto Destroy>
    struct Deleter {
        void operator()(auto* handle) const { Destroy(handle); }
    };
    template <typename T, auto Destroy>
    using Handle = std::unique_ptr<T, Deleter<Destroy>>;

    // Members are destroyed from last to first, and the order relies on it: the face goes before
    // its library, and the file's bytes, which the face reads in place, go last.
    Handle<hb_blob_t, hb_blob_destroy> File;
    Handle<hb_face_t, hb_face_destroy> Tables;
    Handle<hb_font_t, hb_font_destroy> Shaper;
    Handle<hb_buffer_t, hb_buffer_destroy> Buffer;
    Handle<FT_LibraryRec_, FT_Done_FreeType> Library;
    Handle<FT_FaceRec_, FT_Done_Face> Rasteriser;

    struct Plan {
        hb_segment_properties_t Properties;
        Handle<hb_shape_plan_t, hb_shape_plan_destroy> Steps;
    };
    /// The shaper's plan for each kind of run met so far, which is one for each script. Asking the shaper for the plan of
    /// each run costs as much as shaping a few of its glyphs; these are the very plans that it keeps for the face.
    std::vector<Plan> Plans;

    // The buffer's direction, script and language must be set by now, since they are the key. A
    // plain search is enough, as only the script differs between runs.
    hb_shape_plan_t* PlanFor(hb_buffer_t* buffer) {
        hb_segment_properties_t properties{};
        hb_buffer_get_segment_properties(buffer, &properties);
        for (const Plan& plan : Plans) {
            if (hb_segment_properties_equal(&plan.Properties, &properties) != 0) {
                return plan.Steps.get();
            }
        }
        // The variation is not part of the key compared above, so the shaper's coordinates must
        // stay as they are once a plan is kept.
        unsigned coordinates = 0;
        const int* variation = hb_font_get_var_coords_normalized(Shaper.get(), &coordinates);
        Plans.push_back(
            {.Properties = properties,
             .Steps = Handle<hb_shape_plan_t, hb_shape_plan_destroy>(hb_shape_plan_create_cached2(
                 Tables.get(), &properties, NoLigatures.data(), NoLigatures.size(), variation, coordinates, nullptr))});
        return Plans.back().Steps.get();
    }
};

Typeface::Typeface(const std::filesystem::path& file, int samplesPerEm) : handles(std::make_unique<Handles>()) {
    const auto require = [&file](FT_Error error) {
        if (error != FT_Err_Ok) {
            throw std::runtime_error("Unable to read the font file " + file.string() + ".");
        }
    };

    // A file that can't be opened gives an empty blob, whose size of 0 then fails the check for
    // wholeness, so it throws like a damaged one.
    handles->File.reset(hb_blob_create_from_file(file.c_str()));
    unsigned size = 0;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(handles->File.get(), &size));
    // The shaper and the rasteriser both open a cut-short file, and then draw nothing.
    if (!IsWhole({reinterpret_cast<const char*>(bytes), size}, size)) {
        require(FT_Err_Invalid_Stream_Operation);
    }

    FT_Library library = nullptr;
    require(FT_Init_FreeType(&library));
    // Owned before the next call that may throw, so that it is freed if that happens; the face
    // below is treated alike.
    handles->Library.reset(library);
    // From ems to whole pixels, with any fraction dropped. It is set on the converter that makes
    // fields from bitmaps, the one that `MakeField` ends up in.
    const auto spread = static_cast<FT_Int>(GlyphField::Spread * static_cast<float>(samplesPerEm));
    require(FT_Property_Set(library, "bsdf", "spread", &spread));

    FT_Face face = nullptr;
    require(FT_New_Memory_Face(library, bytes, size, 0, &face));
    handles->Rasteriser.reset(face);
    require(FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(samplesPerEm)));

    handles->Tables.reset(hb_face_create(handles->File.get(), 0));
    // A new font's scale is its units per em, so positions come out in font units: with 1000 to
    // the em, an advance of 500 becomes 0.5.
    handles->Shaper.reset(hb_font_create(handles->Tables.get()));
    handles->Buffer.reset(hb_buffer_create());

    emsPerUnit = 1.0f / static_cast<float>(face->units_per_EM);
    const auto metric = [this](hb_ot_metrics_tag_t tag) {
        hb_position_t value = 0;
        hb_ot_metrics_get_position_with_fallback(handles->Shaper.get(), tag, &value);
        return static_cast<float>(value) * emsPerUnit;
    };
    ascender = metric(HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER);
    // The font counts the descender downwards as negative; it is kept as a positive distance, so
    // -200 of 1000 units becomes 0.2.
    descender = -metric(HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER);
    capHeight = metric(HB_OT_METRICS_TAG_CAP_HEIGHT);
}

Typeface::~Typeface() = default;

// Needs only the head of the file and the size of all of it. With 10 tables, the head must hold 12
// + 10 * 16 = 172 bytes.
bool Typeface::IsWhole(std::string_view start, std::uintmax_t fileSize) {
    // The offset table: a version of four bytes, the count of tables and three more fields of two; then a record of sixteen
    // bytes for each table: its tag, checksum, offset and length.
    const auto number = [start](std::size_t at, std::size_t size) {
        // The highest byte comes first: 0x01 0x02 reads as 258. The cast keeps bytes from 0x80 up
        // from turning negative. Callers check the length first, as nothing here does.
        std::uintmax_t value = 0;
        for (std::size_t byte = 0; byte < size; ++byte) {
            value = value << 8U | static_cast<unsigned char>(start[at + byte]);
        }
        return value;
    };
    constexpr std::size_t HeaderSize = 12;
    constexpr std::size_t RecordSize = 16;
    if (start.size() < HeaderSize) {
        return false;
    }
    const std::uintmax_t tables = number(4, 2);
    if (tables == 0 || start.size() < HeaderSize + tables * RecordSize) {
        return false;
    }
    for (std::size_t table = 0; table < tables; ++table) {
        const std::size_t record = HeaderSize + table * RecordSize;
        // Both are 32-bit values added in a wider type, so a huge offset can't wrap round to a
        // small sum. A table may end exactly where the file does.
        if (number(record + 8, 4) + number(record + 12, 4) > fileSize) {
            return false;
        }
    }
    return true;
}

bool Typeface::HasCharacter(char32_t character) const {
    const auto ask = [&] {
        hb_codepoint_t glyph = 0;
        return hb_font_get_nominal_glyph(handles->Shaper.get(), character, &glyph) != 0;
    };
    if (character >= hasPlainCharacter.size()) {
        return ask();
    }
    // 0 is not asked yet, 1 is present and 2 is absent. Characters beyond the array are asked for
    // each time.
    std::uint8_t& known = hasPlainCharacter[character];
    if (known == 0) {
        known = ask() ? 1 : 2;
    }
    return known == 1;
}

// Tries the cheapest way first: composing the run from what `figures` has learnt, then a copy of
// an earlier shaping, and only then the shaper, whose result is kept for the next time.
std::vector<ShapedGlyph> Typeface::Shape(std::u32string_view run) const {
    if (std::optional<std::vector<ShapedGlyph>> composed = figures.Compose(run)) {
        return std::move(*composed);
    }
    if (const auto found = shapedRuns.Find(run)) {
        return {found->begin(), found->end()};
    }
    std::vector<ShapedGlyph> glyphs = ShapeAnew(run);
    shapedRuns.Add(run, glyphs);
    return glyphs;
}

void Typeface::Prepare() const {
    shapedRuns.SetAside();
    // Shaped and not kept: the tables that a shaping reads are read once, for every run after it.
    ShapeAnew(U"A");
    // Learns through `ShapeAnew` rather than `Shape`, which would ask `figures` itself and keep
    // each run.
    figures.Learn([this](std::u32string_view run) { return ShapeAnew(run); });
}

// Collects the glyphs that single characters can become, since one shared between scripts may look
// different in each. For "Aя." the scripts are Latin and Cyrillic, so each of the three characters
// is shaped three times: once as it is, and once in either script. Characters that the font lacks
// are left out.
std::set<GlyphId> Typeface::FormsOf(std::u32string_view characters) const {
    std::u32string shown;
    std::set<hb_script_t> scripts;
    for (const char32_t character : characters) {
        if (HasCharacter(character)) {
            shown.push_back(character);
            scripts.insert(hb_unicode_script(hb_unicode_funcs_get_default(), character));
        }
    }
    // These don't decide the script of a run that has letters, so forcing them would add nothing
    // to the plain shaping.
    for (const hb_script_t neutral : {HB_SCRIPT_COMMON, HB_SCRIPT_INHERITED, HB_SCRIPT_UNKNOWN}) {
        scripts.erase(neutral);
    }

    std::set<GlyphId> forms;
    const auto add = [&forms](const std::vector<ShapedGlyph>& glyphs) {
        for (const ShapedGlyph& glyph : glyphs) {
            forms.insert(glyph.Id);
        }
    };
    for (const char32_t character : shown) {
        const std::u32string_view run(&character, 1);
        add(ShapeAnew(run));
        for (const hb_script_t script : scripts) {
            add(ShapeAnew(run, script));
        }
    }
    return forms;
}

std::vector<ShapedGlyph> Typeface::ShapeAnew(std::u32string_view run, std::uint32_t script) const {
    hb_buffer_t* buffer = handles->Buffer.get();
    // Also forgets the script, direction and language of the run before, which would otherwise
    // carry over.
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // Each character's cluster is its index. The run holds scalar values alone, which go in as they are.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(run.data()), static_cast<int>(run.size()), 0,
                        static_cast<int>(run.size()));

    // Direction and language are set before the guess, which fills in only what is unset: it would
    // take the first from the script and the second from the machine's locale.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, Undetermined());
    // Zero leaves the script to be guessed from the run's characters.
    if (script != 0) {
        hb_buffer_set_script(buffer, static_cast<hb_script_t>(script));
    }
    hb_buffer_guess_segment_properties(buffer);
    hb_shape_plan_execute(handles->PlanFor(buffer), handles->Shaper.get(), buffer, NoLigatures.data(), NoLigatures.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);

    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned index = 0; index < count; ++index) {
        const Ink ink = InkOf(infos[index].codepoint);
        // After shaping, `codepoint` holds a glyph's index in the font, no longer a character.
        // `Character` counts from the start of the run, and several glyphs may share one.
        glyphs.push_back({.Id = infos[index].codepoint,
                          .Character = infos[index].cluster,
                          .Advance = static_cast<float>(positions[index].x_advance) * emsPerUnit,
                          .Offset = Vector2(positions[index].x_offset, positions[index].y_offset) * emsPerUnit,
                          .InkMin = ink.Min,
                          .InkMax = ink.Max});
    }
    return glyphs;
}

Typeface::Ink Typeface::InkOf(GlyphId glyph) const {
    std::optional<Ink>& known = inks.At(glyph);
    if (!known) {
        // Heights go down from the top and so are negative: a bearing of 700 and a height of -710
        // in 1000 units give ink from -0.01 to 0.7. A glyph without extents keeps the zeros, an
        // empty box at the origin.
        hb_glyph_extents_t ink{};
        hb_font_get_glyph_extents(handles->Shaper.get(), glyph, &ink);
        known = Ink{.Min = Vector2(ink.x_bearing, ink.y_bearing + ink.height) * emsPerUnit,
                    .Max = Vector2(ink.x_bearing + ink.width, ink.y_bearing) * emsPerUnit};
    }
    return *known;
}

GlyphField Typeface::MakeField(GlyphId glyph) const {
    // The field is measured from the rendered bitmap: measuring from the outline goes wrong where contours overlap.
    FT_Face face = handles->Rasteriser.get();
    // The order matters: loading draws the plain bitmap, a blank glyph such as a space stops there
    // with an empty field, and the second rendering turns the bitmap into distances.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != FT_Err_Ok ||
        face->glyph->bitmap.width == 0 || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != FT_Err_Ok) {
        return {};
    }

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // Read after the second rendering, so the place and size take in the margin that the spread
    // adds.
    GlyphField field{.Left = face->glyph->bitmap_left,
                     .Top = face->glyph->bitmap_top,
                     .Width = static_cast<int>(bitmap.width),
                     .Height = static_cast<int>(bitmap.rows)};
    for (int row = 0; row < field.Height; ++row) {
        // Rows in the bitmap lie `pitch` bytes apart, which may be more than the width; the copy
        // is packed, with `Width * Height` samples. It has to be a copy, because the next glyph
        // loaded reuses the slot.
        const unsigned char* first = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        field.Samples.insert(field.Samples.end(), first, first + field.Width);
    }
    return field;
}

} // namespace Quandrel::Engine
