#pragma once
// The title frmTitle turns the maker's name into view in frames 1 to 27,
// one every 50 ms; frame 0 is never shown and frame 27 stays.

#include <cstdint>

constexpr int kTitleFrameCount = 28;

struct TitleAnimation {
    std::int16_t frameIndex = 0; // the frame last shown

    // One timer tick: the next frame. Returns false once the last frame is
    // shown, when the timer stops.
    bool tick()
    {
        ++frameIndex;
        return frameIndex <= 26;
    }
};
