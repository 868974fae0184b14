#pragma once

#include <QByteArray>
#include <QtGlobal>

// Appends little-endian values to a byte buffer; every asset file is written through it so the
// output does not depend on any image or audio library's encoder.
class ByteWriter {
public:
    void u8(quint8 value);
    void u16(quint16 value);
    void u32(quint32 value);
    void i16(qint16 value) { u16(quint16(value)); }
    void i32(qint32 value) { u32(quint32(value)); }
    void fourcc(const char *code);
    void bytes(const QByteArray &data);
    void zeros(qsizetype count);
    // Overwrites a 32-bit value written earlier, for sizes known only at the end.
    void patchU32(qsizetype position, quint32 value);

    qsizetype size() const { return m_data.size(); }
    const QByteArray &data() const { return m_data; }

private:
    QByteArray m_data;
};
