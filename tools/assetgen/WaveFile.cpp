#include "WaveFile.h"

#include "ByteWriter.h"

QByteArray WaveFile::write(const std::vector<qint16> &samples)
{
    const quint32 dataBytes = quint32(samples.size() * 2);
    ByteWriter out;
    out.fourcc("RIFF");
    out.u32(4 + 26 + 8 + dataBytes);
    out.fourcc("WAVE");
    // The 18-byte WAVEFORMATEX form (cbSize 0): with it the files come to exactly the sizes the
    // catalogue gives for the sample data, without any trailing bytes.
    out.fourcc("fmt ");
    out.u32(18);
    out.u16(1); // PCM
    out.u16(1); // mono
    out.u32(SampleRate);
    out.u32(SampleRate * 2);
    out.u16(2);
    out.u16(16);
    out.u16(0);
    out.fourcc("data");
    out.u32(dataBytes);
    for (qint16 s : samples)
        out.i16(s);
    return out.data();
}
