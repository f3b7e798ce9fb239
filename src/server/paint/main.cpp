#include <iostream>

#include "server/PaintBook.h"

// Packs the picture book's downloads when the game is built: tuvo-paint SOURCE TARGET.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tuvo-paint SOURCE TARGET\n";
        return 2;
    }
    try {
        tuvo::PaintBook::Pack(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "tuvo-paint: " << error.what() << '\n';
        return 1;
    }
}
