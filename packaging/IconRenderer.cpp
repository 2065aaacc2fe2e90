// Build-time tool: renders the program icon's SVG source into the PNG sizes of the desktop
// icon theme and into a Windows .ico file.
//
//   numerant_icon_renderer <icon.svg> <output directory>
//
// Writes <dir>/<size>x<size>/numerant.png for every size, and <dir>/numerant.ico.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>
#include <vector>

namespace {

constexpr int Sizes[] = {16, 32, 48, 64, 128, 256};

// Each size drawn afresh from the vector source, so that every one is sharp.
QImage rendered(QSvgRenderer& source, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    source.render(&painter);
    painter.end();
    return image;
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void appendLittleEndian16(QByteArray& out, quint16 value)
{
    value = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void appendLittleEndian32(QByteArray& out, quint32 value)
{
    value = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// An .ico whose images are stored as PNG, which every Windows since Vista and windres accept.
QByteArray icoBytes(const std::vector<QByteArray>& pngs, const std::vector<int>& sizes)
{
    QByteArray out;
    appendLittleEndian16(out, 0); // reserved
    appendLittleEndian16(out, 1); // type: icon
    appendLittleEndian16(out, static_cast<quint16>(pngs.size()));
    quint32 offset = 6 + 16 * static_cast<quint32>(pngs.size());
    for (std::size_t i = 0; i < pngs.size(); ++i) {
        const int size = sizes[i];
        out.append(static_cast<char>(size >= 256 ? 0 : size)); // 0 means 256
        out.append(static_cast<char>(size >= 256 ? 0 : size));
        out.append('\0');              // no palette
        out.append('\0');              // reserved
        appendLittleEndian16(out, 1);  // colour planes
        appendLittleEndian16(out, 32); // bits per pixel
        appendLittleEndian32(out, static_cast<quint32>(pngs[i].size()));
        appendLittleEndian32(out, offset);
        offset += static_cast<quint32>(pngs[i].size());
    }
    for (const QByteArray& png : pngs) {
        out.append(png);
    }
    return out;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <icon.svg> <output directory>\n", argv[0]);
        return 2;
    }
    QSvgRenderer source(QString::fromLocal8Bit(argv[1]));
    if (!source.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir output(QString::fromLocal8Bit(argv[2]));

    std::vector<QByteArray> icoImages;
    std::vector<int> icoSizes;
    for (int size : Sizes) {
        const QByteArray png = pngBytes(rendered(source, size));
        const QString sizeName = QString("%1x%1").arg(size);
        if (!output.mkpath(sizeName) ||
            !writeFile(output.filePath(sizeName + "/numerant.png"), png)) {
            std::fprintf(stderr, "cannot write the %d pixel icon\n", size);
            return 1;
        }
        if (size != 128) {
            icoImages.push_back(png);
            icoSizes.push_back(size);
        }
    }
    if (!writeFile(output.filePath("numerant.ico"), icoBytes(icoImages, icoSizes))) {
        std::fprintf(stderr, "cannot write numerant.ico\n");
        return 1;
    }
    return 0;
}
