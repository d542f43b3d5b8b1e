// Writes the game's icon as the PNG files a web app manifest names: icon-192.png and
// icon-512.png in the folder given.

#include <cstdio>
#include <filesystem>
#include <string>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "content/pictures/AppIcon.h"
#include "host/Texture.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quenvale-icons FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Pictures are stored from the bottom row up; PNG rows run from the top.
    stbi_flip_vertically_on_write(1);
    for (const int size : {192, 512}) {
        const auto icon = PaintAppIcon(size);
        const std::string file = (folder / ("icon-" + std::to_string(size) + ".png")).string();
        if (!stbi_write_png(file.c_str(), icon->width(), icon->height(), icon->channels(),
                            icon->pixels().data(), icon->width() * icon->channels())) {
            std::fprintf(stderr, "quenvale-icons: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
