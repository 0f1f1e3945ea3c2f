/*
 * Turns a picture's layers into one bitmap. The constructor looks up the drawings and hashes what
 * the pixels depend on into a key; painting later asks the cache under that key and draws only on
 * a miss. Each layer is drawn on a bitmap of its own, then greyed, masked and laid over the layers
 * before it. If a drawing was not found, a placeholder replaces the whole picture.
 */
#include "Assets/Painting.h"

#include "Assets/Svg.h"

#include <algorithm>
#include <numbers>

namespace Quandrel::Assets {

namespace {

/// Raise it when the same sources are to give other pixels.
constexpr std::string_view Version = "painting 2";

// A frame of 100x50 in a box of 50x50 has the ratios 0.5 and 1: Contain takes 0.5 for both axes,
// Cover takes 1, and Fill keeps the two apart.
std::pair<double, double> ScaleFor(Fit fit, const Box& frame, const Box& box) {
    const double x = box.Width / frame.Width;
    const double y = box.Height / frame.Height;
    switch (fit) {
    case Fit::Contain: return {std::min(x, y), std::min(x, y)};
    case Fit::Cover: return {std::max(x, y), std::max(x, y)};
    case Fit::Fill: return {x, y};
    case Fit::Height: return {y, y};
    case Fit::None: break;
    }
    return {1, 1};
}

/// Clips the canvas to the box and maps the frame into it as the layer says.
void MapFrame(cairo_t* canvas, const Layer& layer, const Box& frame, const Box& box) {
    // Cairo applies the latest transformation first to what is drawn. Moving to the box's centre
    // and back makes the turn and the flip pivot there, and the clip, set after them, turns with
    // the layer.
    cairo_translate(canvas, box.X + box.Width / 2, box.Y + box.Height / 2);
    cairo_rotate(canvas, layer.Rotation * std::numbers::pi / 180);
    cairo_scale(canvas, layer.FlipX ? -1 : 1, layer.FlipY ? -1 : 1);
    cairo_translate(canvas, -box.Width / 2, -box.Height / 2);
    cairo_rectangle(canvas, 0, 0, box.Width, box.Height);
    cairo_clip(canvas);

    const auto [x, y] = ScaleFor(layer.Fit, frame, box);
    // The alignment shares out the space left over: 25 spare units at 0.5 put 12.5 before the
    // drawing. With Cover the space is negative, and the alignment picks which part stays inside
    // the clip.
    cairo_translate(canvas, (box.Width - frame.Width * x) * layer.AlignX, (box.Height - frame.Height * y) * layer.AlignY);
    cairo_scale(canvas, x, y);
    cairo_translate(canvas, -frame.X, -frame.Y);
}

void Composite(Bitmap& target, const Bitmap& source, cairo_operator_t operation, double opacity) {
    const auto canvas = target.Canvas();
    cairo_set_operator(canvas.get(), operation);
    cairo_set_source_surface(canvas.get(), source.Surface().get(), 0, 0);
    cairo_paint_with_alpha(canvas.get(), opacity);
}

} // namespace

Painting::Painting(std::string spriteName, Picture spritePicture, int pixelsPerUnit, Drawings& drawings)
    : name(std::move(spriteName)), picture(std::move(spritePicture)), scale(pixelsPerUnit) {
    const std::string scaleText = std::to_string(scale);
    std::vector<std::string_view> ingredients{Version, picture.Recipe, scaleText};

    const auto find = [&](const std::string& reference) {
        const auto drawing = reference.empty() ? drawings.Blank() : drawings.Find(reference);
        if (!drawing) {
            missing.push_back(reference);
        }
        // A missing drawing puts the name in the key, because the placeholder shows that name.
        ingredients.push_back(drawing ? drawing->Hash : name);
        return drawing;
    };
    for (const Layer& layer : picture.Layers) {
        sources.push_back({find(layer.Drawing), layer.Mask.empty() ? nullptr : find(layer.Mask)});
    }

    key = Hash(ingredients);
}

Bitmap Painting::Paint(const Project& project) const {
    const std::string bytes = project.Cache.Get(key, [&] {
        UseFonts(project.Fonts());
        return (missing.empty() ? PaintLayers() : PaintPlaceholder()).Compress();
    });
    return Bitmap::Decompress(picture.Width * scale, picture.Height * scale, bytes);
}

Bitmap Painting::PaintLayers() const {
    Bitmap result = Blank();
    // Sources run parallel to the picture's layers. Their drawings can be dereferenced because
    // this runs only when nothing is missing.
    for (size_t index = 0; index < sources.size(); ++index) {
        const Layer& layer = picture.Layers[index];
        Bitmap painted = PaintLayer(layer, *sources[index].Drawing);
        if (layer.Grey) {
            painted.Desaturate();
        }
        if (const auto& mask = sources[index].Mask) {
            // DEST_IN keeps the layer only as far as the mask is opaque; the mask's colours do not
            // matter.
            Composite(painted, PaintLayer({.Drawing = layer.Mask, .Fit = Fit::Fill}, *mask), CAIRO_OPERATOR_DEST_IN, 1);
        }
        Composite(result, painted, CAIRO_OPERATOR_OVER, layer.Opacity);
    }
    return result;
}

Bitmap Painting::PaintLayer(const Layer& layer, const Drawing& drawing) const {
    const Box box = layer.At.value_or(Box{0, 0, double(picture.Width), double(picture.Height)});
    // Lettering is rendered first because its ink bounds serve as the frame; a crop has no effect
    // on it.
    const Bitmap lettering = layer.Drawing.empty() ? RenderLettering(drawing, layer) : Bitmap();

    Bitmap bitmap = Blank();
    const auto canvas = bitmap.Canvas();
    cairo_scale(canvas.get(), scale, scale);
    if (layer.Drawing.empty()) {
        MapFrame(canvas.get(), layer, lettering.InkBounds(), box);
        cairo_set_source_surface(canvas.get(), lettering.Surface().get(), 0, 0);
        cairo_paint(canvas.get());
    } else {
        MapFrame(canvas.get(), layer, layer.Crop.value_or(drawing.Frame), box);
        RenderDrawing(canvas.get(), drawing, layer);
    }
    return bitmap;
}

Bitmap Painting::PaintPlaceholder() const {
    Bitmap bitmap = Blank();
    const auto canvas = bitmap.Canvas();
    cairo_scale(canvas.get(), scale, scale);
    cairo_set_source_rgb(canvas.get(), 1, 0, 1);
    cairo_paint(canvas.get());

    cairo_set_source_rgb(canvas.get(), 0, 0, 0);
    cairo_rectangle(canvas.get(), 0, 0, picture.Width, picture.Height);
    cairo_stroke(canvas.get());
    DrawCaption(canvas.get(), name, 2, 1, picture.Width - 4, 8);
    return bitmap;
}

void DrawCaption(cairo_t* canvas, const std::string& text, double left, double top, double width, double size) {
    cairo_select_font_face(canvas, "Jost", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(canvas, size);

    // A width of 60 at size 8 gives 60 / 4.48, so 13 bytes to a line. The minimum of 1 keeps the
    // loop below moving when the width is tiny or negative.
    const size_t perLine = size_t(std::max(width / (size * 0.56), 1.0));
    for (size_t start = 0, end = 0; start < text.size(); start = end) {
        // Never between the bytes of one character.
        end = start + perLine;
        while (end < text.size() && (text[end] & 0xC0) == 0x80) {
            ++end;
        }

        top += size;
        cairo_move_to(canvas, left, top);
        cairo_show_text(canvas, text.substr(start, end - start).c_str());
    }
}

} // namespace Quandrel::Assets
