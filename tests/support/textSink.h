/*
 * Keeps the text that a text sink is given, as UTF-8, in one field whose first value means "no
 * call yet".
 */
#pragma once

#include "standins/common/text.h"

#include <vdwbai/module.h>

namespace nTest {

struct TextSink final : nVDWBAI100::iTextSink {
    void reserved() override { text = "wrong operation"; }
    void assign(const char16_t* const* units, nVDMDBG100::tStatus2& /*status*/) override
    {
        text = nStandIn::toUtf8(*units);
    }

    std::string text = "not called";
};

} // namespace nTest
