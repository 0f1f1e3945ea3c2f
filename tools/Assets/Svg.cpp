/*
 * Draws by writing a complete SVG document around a drawing's markup and giving it to librsvg.
 * Document brings together the styles, colours, hidden parts, text and the canvas's transform, and
 * RenderDrawing parses and paints the result. RenderLettering adds a text element to a blank
 * drawing, sends it down the same path and bends the finished bitmap if the layer asks for an arc.
 * UseFonts changes the font configuration of the whole process, so it has to come before any text
 * is drawn.
 */
#include "Assets/Svg.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>

namespace Quandrel::Assets {

namespace {

std::string Escape(std::string text) {
    // The ampersands go first; otherwise the one in "&lt;" would be escaped again.
    return ReplaceAll(ReplaceAll(std::move(text), "&", "&amp;"), "<", "&lt;");
}

// Mixes each channel by itself: a share of 0 gives the colour, 1 the other one. FF0000 towards
// FFFFFF by 0.45 gives #FF7373, since 0.45 * 255 rounds to 115.
std::string Mix(uint32_t colour, uint32_t towards, double share) {
    const auto channel = [&](int shift) {
        return std::lround(std::lerp(double((colour >> shift) & 0xFF), double((towards >> shift) & 0xFF), share));
    };
    return fmt::format("#{:02X}{:02X}{:02X}", channel(16), channel(8), channel(0));
}

/// Rules for a colour class and its shade and highlight, from the base colour alone.
std::string ColourRules(const std::string& name, const std::string& base) {
    // Skips the "#" in front of the hexadecimal digits.
    const auto colour = uint32_t(std::strtoul(base.c_str() + 1, nullptr, 16));
    const auto rule = [&](std::string_view suffix, const std::string& value) {
        return fmt::format(".{0}{1}{{fill:{2};color:{2}}}", name, suffix, value);
    };
    return rule("", base) + rule("-s", Mix(colour, 0x35105F, 0.4)) + rule("-h", Mix(colour, 0xFFFFFF, 0.45));
}

/// Renames colour classes, keeping the suffixes of shades and highlights.
std::string Recolour(const std::string& markup, const std::map<std::string, std::string>& colours) {
    return Rewrite(markup, " class=\"", '"', [&](const std::string& classes) {
        Words names = Split(classes, ' ');
        for (std::string& name : names) {
            // "red-s" has the base "red" and can become "blue-s"; a name without a hyphen is its
            // own base.
            const std::string base = name.substr(0, name.find('-'));
            // A value with "#" is a colour and not a class, so the name stays and Document
            // redefines its rules instead.
            if (const auto colour = colours.find(base); colour != colours.end() && !colour->second.starts_with('#')) {
                name.replace(0, base.size(), colour->second);
            }
        }
        return fmt::format("{}", fmt::join(names, " "));
    });
}

std::string Document(const Drawing& drawing, const Layer& layer, const cairo_matrix_t& matrix, const RsvgRectangle& viewport) {
    std::string style = drawing.Style;
    for (const auto& [name, colour] : layer.Colours) {
        // Added after the drawing's own style, because the later of two equally specific rules
        // wins.
        style += colour.starts_with('#') ? ColourRules(name, colour) : "";
    }
    for (const Words& hidden : {drawing.Hidden, layer.Hidden}) {
        for (const std::string& id : hidden) {
            // Hides the part both under its plain id and under the id with the kit's prefix.
            style += fmt::format("#{0},#{1}{0}{{display:none}}", id, Drawings::KitPrefix);
        }
    }

    // The text goes in after the recolouring, so that nothing in it is taken for a class
    // attribute, and escaped, so that it cannot open a tag.
    const std::string markup = ReplaceAll(Recolour(drawing.Markup, layer.Colours), "$text", Escape(layer.Text));
    // An inner svg element clips at its frame by default, which would cut off ink that reaches
    // beyond it.
    const std::string frame = fmt::format(R"(<svg width="{}" height="{}" style="overflow:visible">{}</svg>)", drawing.Frame.Width,
                                          drawing.Frame.Height, markup);
    const std::string transform =
        fmt::format("matrix({} {} {} {} {} {})", matrix.xx, matrix.yx, matrix.xy, matrix.yy, matrix.x0, matrix.y0);
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}"><style>{}</style><g transform="{}">{}</g></svg>)",
        viewport.width, viewport.height, Escape(style), transform, frame);
}

/// Bends the ink over a circle that lies below it, so that its middle line spans the angle.
Bitmap Arch(const Bitmap& straight, double degrees) {
    const Box ink = straight.InkBounds();
    // An arc is its radius times its angle in radians: ink 314 wide over 180 degrees gives a
    // radius of about 100. With ink 20 high the outer edge then lies at 110, which leaves the
    // middle line at 100.
    const double radius = ink.Width / (degrees * std::numbers::pi / 180);
    const double outer = radius + ink.Height / 2;

    Bitmap arched(int(ink.Width + 2 * ink.Height), int(ink.Width / 2 + ink.Height));
    for (int y = 0; y < arched.Height(); ++y) {
        for (int x = 0; x < arched.Width(); ++x) {
            // Goes backwards from each target pixel to its source, so the bent ink gets no holes.
            // The circle's centre is `outer` below the top edge: the angle around it gives the way
            // along the middle line, the distance from it the height in the ink. The top middle
            // pixel thus comes from the top middle of the ink.
            const double across = x - arched.Width() / 2.0;
            const double sourceX = ink.X + ink.Width / 2 + std::atan2(across, outer - y) * radius;
            const double sourceY = ink.Y + outer - std::hypot(across, outer - y);
            if (sourceX >= ink.X && sourceX < ink.Right() && sourceY >= ink.Y && sourceY < ink.Bottom()) {
                arched.At(x, y) = straight.At(int(sourceX), int(sourceY));
            }
        }
    }
    return arched;
}

} // namespace

void UseFonts(const Path& folder) {
    static std::once_flag once;
    // Later calls do nothing, even with another folder. If a font is missing, the exception leaves
    // the flag unset and the next call tries again.
    std::call_once(once, [&] {
        // A new configuration is empty and knows none of the system's fonts.
        FcConfig* config = FcConfigCreate();
        for (const char* file :
             {"saira/900Black/Saira_900Black.ttf", "saira/900Black_Italic/Saira_900Black_Italic.ttf",
              "jost/600SemiBold/Jost_600SemiBold.ttf", "grandstander/800ExtraBold/Grandstander_800ExtraBold.ttf",
              "noto-sans-jp/900Black/NotoSansJP_900Black.ttf", "noto-sans-kr/900Black/NotoSansKR_900Black.ttf"}) {
            if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>((folder / file).c_str()))) {
                throw std::runtime_error(fmt::format("cannot read the font {}: run 'npm ci'", (folder / file).string()));
            }
        }
        FcConfigSetCurrent(config);
        // Gives up only this function's reference; the current configuration holds its own.
        FcConfigDestroy(config);
    });
}

void RenderDrawing(cairo_t* canvas, const Drawing& drawing, const Layer& layer) {
    // The transform moves into the document, because librsvg cannot size its layers on a mirrored canvas.
    cairo_matrix_t matrix;
    cairo_get_matrix(canvas, &matrix);
    // The document carries the matrix from here on, so leaving it on the canvas would apply it
    // twice.
    cairo_identity_matrix(canvas);

    cairo_surface_t* target = cairo_get_target(canvas);
    // The whole target in pixels, which is also the document's size, so librsvg adds no scaling of
    // its own. The target has to be an image surface.
    const RsvgRectangle viewport{0, 0, double(cairo_image_surface_get_width(target)),
                                 double(cairo_image_surface_get_height(target))};
    const std::string document = Document(drawing, layer, matrix, viewport);

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error), g_object_unref);
    if (!handle || !rsvg_handle_render_document(handle.get(), canvas, &viewport, &error)) {
        const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
        throw SourceError(drawing.Place, error ? error->message : "cannot be drawn");
    }
}

Bitmap RenderLettering(const Drawing& blank, const Layer& layer) {
    // The kit's outline widths suit this size.
    constexpr int FontSize = 20;
    constexpr int Scale = 8;
    // Counts characters, not bytes, so that accented or Japanese letters do not widen the frame.
    const auto letters = int(g_utf8_strlen(layer.Text.c_str(), -1));

    Drawing line = blank;
    // One letter's room is left at each side: three letters give a frame of 100 by 40 and a bitmap
    // of 800 by 320.
    line.Frame = {0, 0, (letters + 2.0) * FontSize, 2.0 * FontSize};
    // Document fills in `$text`, and escapes it there.
    line.Markup += fmt::format(R"(<text x="{}" y="{}" font-size="{}" class="{}">$text</text>)", line.Frame.Width / 2,
                               1.4 * FontSize, FontSize, layer.TextClasses);

    Bitmap bitmap(int(line.Frame.Width) * Scale, int(line.Frame.Height) * Scale);
    const auto canvas = bitmap.Canvas();
    // RenderDrawing reads this scale from the canvas, so the letters are drawn as outlines at full
    // size and not enlarged afterwards.
    cairo_scale(canvas.get(), Scale, Scale);
    RenderDrawing(canvas.get(), line, layer);
    return layer.Arc > 0 ? Arch(bitmap, layer.Arc) : bitmap;
}

} // namespace Quandrel::Assets
