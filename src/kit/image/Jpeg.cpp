#include "kit/image/Jpeg.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace kit::image {

namespace {

// libjpeg's own error handler ends the process; ours jumps back out of the
// codec instead. Between setjmp and a jump only plain C data and objects
// owned by the caller (reached through references) change, so nothing is
// left in an indeterminate state.
struct ErrorMgr {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

extern "C" void onJpegError(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<ErrorMgr*>(cinfo->err);
    std::longjmp(err->jump, 1);
}

extern "C" void onJpegMessage(j_common_ptr) {}

// Decodes into `image`, which the caller owns; false on any error.
bool decodeInto(const QByteArray& bytes, QImage& image)
{
    jpeg_decompress_struct cinfo{};
    ErrorMgr err{};
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = onJpegError;
    err.pub.output_message = onJpegMessage;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // libjpeg turns YCbCr and grey into RGB itself, but not CMYK.
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&cinfo);

    const int w = static_cast<int>(cinfo.output_width);
    const int h = static_cast<int>(cinfo.output_height);
    image = QImage(w, h, QImage::Format_RGB32);
    if (image.isNull()) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // Allocated by libjpeg, so that an error jumping out frees it too.
    JSAMPARRAY buffer = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                   cinfo.output_width * static_cast<JDIMENSION>(cinfo.output_components), 1);
    const unsigned char* line = buffer[0];
    while (cinfo.output_scanline < cinfo.output_height) {
        const int y = static_cast<int>(cinfo.output_scanline);
        if (jpeg_read_scanlines(&cinfo, buffer, 1) != 1) break;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = line + static_cast<size_t>(x) * static_cast<size_t>(cinfo.output_components);
            if (cmyk) {
                // Adobe writes CMYK inverted: each channel is 255 - ink.
                const int k = p[3];
                out[x] = qRgb(p[0] * k / 255, p[1] * k / 255, p[2] * k / 255);
            } else {
                out[x] = qRgb(p[0], p[1], p[2]);
            }
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

// Encodes `image` (RGB888) into `out`, which the caller owns; false on error.
bool encodeInto(const QImage& image, int quality, QByteArray& out)
{
    jpeg_compress_struct cinfo{};
    ErrorMgr err{};
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = onJpegError;
    err.pub.output_message = onJpegMessage;
    // libjpeg's buffer: reached through a pointer the jump cannot lose.
    struct Dest {
        unsigned char* data = nullptr;
        unsigned long size = 0;
    } dest;
    Dest* d = &dest;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        std::free(d->data);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &d->data, &d->size);
    cinfo.image_width = static_cast<JDIMENSION>(image.width());
    cinfo.image_height = static_cast<JDIMENSION>(image.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    out = QByteArray(reinterpret_cast<const char*>(d->data), static_cast<qsizetype>(d->size));
    std::free(d->data);
    return true;
}

}  // namespace

bool isJpeg(const QByteArray& bytes)
{
    return bytes.size() >= 4 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xD8;
}

QImage decodeJpeg(const QByteArray& bytes)
{
    if (!isJpeg(bytes)) return {};
    QImage image;
    if (!decodeInto(bytes, image)) return {};
    return image;
}

QImage loadJpeg(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return decodeJpeg(f.readAll());
}

QByteArray encodeJpeg(const QImage& source, int quality)
{
    if (source.isNull()) return {};
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    QByteArray out;
    if (!encodeInto(image, quality, out)) return {};
    return out;
}

}  // namespace kit::image
