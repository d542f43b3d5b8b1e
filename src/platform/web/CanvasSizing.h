#pragma once
// How many pixels the canvas draws for its size on the page. A phone's screen has two or three
// device pixels to a CSS pixel; drawing all of them would cost a phone's GPU its 60 frames a
// second, so the drawing surface follows the device's pixel ratio up to a pixel budget about
// that of a 1600 x 720 screen, and never has fewer pixels than the canvas has CSS pixels.

namespace web {

struct CanvasSizing {
    static constexpr double kPixelBudget = 1600.0 * 720.0;

    int width = 1;
    int height = 1;
    double pixelsPerCssPixel = 1.0;

    static CanvasSizing For(double cssWidth, double cssHeight, double devicePixelRatio);
};

}  // namespace web
