// Drawing signs of the built-in hand-sign font, as the sign modes do: one sign centred
// at the largest magnification on VGA, and a whole row of signs at magnification 1.
#include <benchmark/benchmark.h>

#include "bench_host.h"
#include "fonts/builtin_fonts.h"
#include "fonts/text_drawing.h"
#include "platform/graphics.h"
#include "platform/platform.h"

namespace {

void enterVga(BenchHost& host) {
    platform::setHost(&host);
    platform::resetPlatform();
    fonts::resetFonts();
    auto image = fonts::handSignFontImage();
    fonts::registerFontImage(image.data(), image.size());
    platform::registerDriverImage(platform::DriverImage::EgaVga);
    int driver = platform::VGA, mode = 2;
    platform::initgraph(&driver, &mode, "");
}

void BM_OneSignMagnified(benchmark::State& state) {
    BenchHost host;
    enterVga(host);
    const int size = static_cast<int>(state.range(0));
    fonts::settextstyle(3, 0, 0);
    fonts::settextjustify(1, 1);
    fonts::setusercharsize(size, 1, size, 1);
    for (auto _ : state) {
        platform::cleardevice();
        fonts::outtextxy(320, 230, "W");
    }
    platform::closegraph();
}
BENCHMARK(BM_OneSignMagnified)->Arg(1)->Arg(6)->Arg(12);

void BM_RowOfSigns(benchmark::State& state) {
    BenchHost host;
    enterVga(host);
    fonts::settextstyle(3, 0, 0);
    fonts::settextjustify(1, 1);
    fonts::setusercharsize(1, 1, 1, 1);
    for (auto _ : state) {
        platform::cleardevice();
        fonts::outtextxy(320, 230, "THE QUICK BROWN FOX JUMPS OVER");
    }
    platform::closegraph();
}
BENCHMARK(BM_RowOfSigns);

}  // namespace
