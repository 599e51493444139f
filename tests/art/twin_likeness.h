// How a picture drawn at twice the size compares with its 1x original, each
// 2 x 2 block of the twin against the one pixel it stands for.
#pragma once

#include <QRgb>

#include <cmath>
#include <initializer_list>

namespace art_test {

struct TwinLikeness {
    double meanDifference = 0;  // |block average - pixel|, per channel and pixel
    double mixedShare = 0;      // of the blocks, those not of one colour
};

// single(x, y) and twin(x, y) give the pixels of a width x height picture
// and of its twin; channelShifts pick the channels compared, in that order
// (16, 8, 0 for red, green, blue).
template <class Single, class Twin>
TwinLikeness twinLikeness(int width, int height, Single single, Twin twin, std::initializer_list<int> channelShifts)
{
    double difference = 0;
    int mixed = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const QRgb block[] = {twin(2 * x, 2 * y), twin(2 * x + 1, 2 * y), twin(2 * x, 2 * y + 1),
                                  twin(2 * x + 1, 2 * y + 1)};
            mixed += !(block[0] == block[1] && block[0] == block[2] && block[0] == block[3]);
            const QRgb px = single(x, y);
            for (const int shift : channelShifts) {
                const auto channel = [shift](QRgb p) { return int((p >> shift) & 0xff); };
                const int sum = channel(block[0]) + channel(block[1]) + channel(block[2]) + channel(block[3]);
                difference += std::abs(sum / 4.0 - channel(px));
            }
        }
    const double pixels = double(width) * height;
    return {difference / (double(channelShifts.size()) * pixels), mixed / pixels};
}

}  // namespace art_test
