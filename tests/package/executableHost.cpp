#include "standins/wirebench/control.h"
#include "support/textSink.h"

#include <gtest/gtest.h>
#include <windows.h>

TEST(ExecutableHost, IsChosenBeforeALoadedRunTime)
{
    ASSERT_NE(LoadLibraryA("wbrt.dll"), nullptr); // it speaks English
    nStandIn::getHostControl()->setLanguage("German");

    nTest::TextSink sink;
    nVDMDBG100::tStatus2 status;
    nVDWBAI100::getAuxiliaryTermStringFromLexi(7, &sink, status);
    EXPECT_EQ(sink.text, "German 5.7");
}
