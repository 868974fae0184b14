/*
 * Serialises values little-endian into one growing buffer: wider writes break down into u8 calls,
 * low byte first, and patchU32 rewrites four bytes already written.
 */
#include "ByteWriter.h"

void ByteWriter::u8(quint8 value)
{
    m_data.append(char(value));
}

void ByteWriter::u16(quint16 value)
{
    u8(quint8(value & 0xff));
    u8(quint8(value >> 8));
}

void ByteWriter::u32(quint32 value)
{
    u16(quint16(value & 0xffff));
    u16(quint16(value >> 16));
}

void ByteWriter::fourcc(const char *code)
{
    for (int i = 0; i < 4; ++i)
        u8(quint8(code[i]));
}

void ByteWriter::bytes(const QByteArray &data)
{
    m_data.append(data);
}

void ByteWriter::zeros(qsizetype count)
{
    m_data.append(count, '\0');
}

void ByteWriter::patchU32(qsizetype position, quint32 value)
{
    // position must leave four bytes inside the buffer; 0x12345678 becomes 78 56 34 12.
    for (int i = 0; i < 4; ++i)
        m_data[position + i] = char((value >> (8 * i)) & 0xff);
}
