// The layout of a task's samples as its reader or its writer gives it: the width of a raw sample, the number of
// channels and the lines of each digital channel. Each step takes what the framework's function of an attribute would
// take, is given a task that is not NULL, and needs the task's lock. A task without a reader, or without a writer, is
// -200092, and its output keeps its preset.
#pragma once

#include "frame/tTask.h"

#include <type_traits>

namespace nVDWBAI100::nStreamLayout {

/// The kinds of channel of a reader or a writer, by the number that the framework gives them.
template <class Stream>
using tCategory = std::conditional_t<std::is_same_v<Stream, iTaskReader>, ReadChannelSelector, WriteChannelSelector>;

/// Analog, digital and counter, and for a reader a fourth of the framework's.
template <class Stream>
constexpr uint32_t kCategories = std::is_same_v<Stream, iTaskReader> ? 4 : 3;

template <class Stream>
Stream* streamOf(tTask* task, tStatus2& status)
{
    if constexpr (std::is_same_v<Stream, iTaskReader>) {
        return getReader(task, status);
    } else {
        return requireWriter(task, status);
    }
}

template <class Stream>
void getRawDataWidth(tTask* task, uint32_t& width, tStatus2& status)
{
    if (Stream* const stream = streamOf<Stream>(task, status)) {
        width = stream->getRawDataWidth(status);
    }
}

/// The channels of all kinds. Once a kind's count has failed, the later kinds are not asked, and the count keeps what
/// the failing one answered.
template <class Stream>
void getChannelCount(tTask* task, uint32_t& count, tStatus2& status)
{
    Stream* const stream = streamOf<Stream>(task, status);
    for (uint32_t category = 1; stream && category <= kCategories<Stream>; ++category) {
        const uint32_t channels = stream->getNumberOfChannels(tCategory<Stream>(category), status);
        count = category == 1 ? channels : count + channels;
        if (status.isFatal()) {
            break;
        }
    }
}

/// A digital channel's lines, which reads and writes of lines take one byte each.
template <class Stream>
void getBooleansPerChannel(tTask* task, uint32_t& lines, tStatus2& status)
{
    if (Stream* const stream = streamOf<Stream>(task, status)) {
        lines =
            stream->getBytesPerChannel(tCategory<Stream>::kDigital, nVDMSRL100::ScaledDataFormat::kLineBytes, status);
    }
}

} // namespace nVDWBAI100::nStreamLayout
