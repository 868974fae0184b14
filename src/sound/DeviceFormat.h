#pragma once

// The one format the audio device is opened with and every sound is decoded to: 16-bit
// interleaved stereo. SDL converts for the hardware, so sounds decoded once stay right for
// every later opening.
namespace DeviceFormat {
constexpr int SampleRate = 44100;
constexpr int Channels = 2;
constexpr int BytesPerFrame = Channels * 2;
constexpr int BytesPerSecond = SampleRate * BytesPerFrame;
// A small buffer keeps a pop close to its click.
constexpr int BufferFrames = 512;
}
