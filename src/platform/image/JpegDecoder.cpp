#include "platform/image/JpegDecoder.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>

// jpeglib.h needs FILE and size_t declared before it.
#include <jerror.h>
#include <jpeglib.h>

namespace engine {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return. We jump back to the
// decoder's entry with the message saved; nothing with a destructor lives in the frames skipped.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool truncated;
};

[[noreturn]] void OnFatalError(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings are not printed; the one that matters (data ends before the picture does) is kept.
void OnMessage(j_common_ptr info, int level) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
        errors->truncated = true;
}

struct JpegJob {
    jpeg_decompress_struct info;
    JpegErrors errors;
    const std::uint8_t* data;
    std::size_t size;
    DecodedImage* out;
    const char* refusal;  // a reason found by our own checks
};

// Everything that may end in a jump back lives here; the function keeps no local objects, only
// the job that its caller owns.
bool RunJpegJob(JpegJob* job) {
    if (setjmp(job->errors.jump))
        return false;
    jpeg_create_decompress(&job->info);
    jpeg_mem_src(&job->info, job->data, static_cast<unsigned long>(job->size));
    if (jpeg_read_header(&job->info, TRUE) != JPEG_HEADER_OK) {
        job->refusal = "no picture in the data";
        return false;
    }
    if (job->info.jpeg_color_space == JCS_CMYK || job->info.jpeg_color_space == JCS_YCCK) {
        job->refusal = "CMYK pictures are not supported";
        return false;
    }
    if (!CheckImageSize(job->info.image_width, job->info.image_height).empty()) {
        job->refusal = "the picture is too large";
        return false;
    }
    job->info.out_color_space = JCS_EXT_RGBA;
    job->info.mem->max_memory_to_use = 512L * 1024L * 1024L;
    jpeg_start_decompress(&job->info);
    const std::size_t stride = static_cast<std::size_t>(job->info.output_width) * 4;
    job->out->rgba.resize(stride * job->info.output_height);
    while (job->info.output_scanline < job->info.output_height) {
        JSAMPROW row = job->out->rgba.data() + stride * job->info.output_scanline;
        if (jpeg_read_scanlines(&job->info, &row, 1) != 1)
            break;
    }
    if (job->info.output_scanline < job->info.output_height || job->errors.truncated) {
        job->refusal = "the data ends before the picture does";
        return false;
    }
    jpeg_finish_decompress(&job->info);
    job->out->width = static_cast<int>(job->info.output_width);
    job->out->height = static_cast<int>(job->info.output_height);
    return true;
}

}  // namespace

DecodedImage DecodeJpeg(std::span<const std::uint8_t> bytes) {
    DecodedImage result;
    if (bytes.empty()) {
        result.error = "no JPEG data";
        return result;
    }
    JpegJob job{};
    job.info.err = jpeg_std_error(&job.errors.manager);
    job.errors.manager.error_exit = &OnFatalError;
    job.errors.manager.emit_message = &OnMessage;
    job.data = bytes.data();
    job.size = bytes.size();
    job.out = &result;
    result.ok = RunJpegJob(&job);
    jpeg_destroy_decompress(&job.info);
    if (!result.ok) {
        result.rgba.clear();
        result.width = result.height = 0;
        result.error =
            std::string("damaged JPEG: ") + (job.refusal ? job.refusal : job.errors.message);
    }
    return result;
}

}  // namespace engine
