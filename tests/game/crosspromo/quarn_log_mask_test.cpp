// The kit's lines never show a device key or a click id.
#include "game/crosspromo/quarn_log_mask.h"

#include <gtest/gtest.h>

namespace {

// A log text as it is handed to the mask, and the same text as it must come out.
struct Line {
  const char* name;
  const char* written;
  const char* shown;
};

class MaskedLine : public ::testing::TestWithParam<Line> {};

TEST_P(MaskedLine, HidesTheKeyAndEveryIdValue) {
  // Hidden keys are registered with the mask itself, not passed to Apply. The second key holds a
  // space and a slash, so in an address it appears as dev%20ice%2F1, and that form must be masked
  // too.
  QuarnLogMask::Hide("QKs3cr3tKey");
  QuarnLogMask::Hide("dev ice/1");
  EXPECT_EQ(QuarnLogMask::Apply(GetParam().written), GetParam().shown);
}

// Values are found by parameter name in any letter case, and end at a separator such as &, # or a
// quote. The name must match whole, so clickid_count stays as it is, and an empty value gets no
// stars.
INSTANTIATE_TEST_SUITE_P(
    Lines, MaskedLine,
    ::testing::Values(
        Line{"FormField", "udid=QKs3cr3tKey, appId=42", "udid=***, appId=42"},
        Line{"TheKeyAnywhere", "device QKs3cr3tKey here", "device *** here"},
        Line{"TheKeyAsAnAddressCarriesIt", "https://x.example/c?k=dev%20ice%2F1", "https://x.example/c?k=***"},
        Line{"ClickIdInAQuery", "file:///etc/passwd?a=1&remote_click_id=ZZ9&b=2#top",
             "file:///etc/passwd?a=1&remote_click_id=***&b=2#top"},
        Line{"AnyLetterCase", "https://t.example/?UDID=abc&ClickId=xyz", "https://t.example/?UDID=***&ClickId=***"},
        Line{"InsideAReplysText", "{\"link\":\"https://t.example/?click_id=9\",\"x\":1}",
             "{\"link\":\"https://t.example/?click_id=***\",\"x\":1}"},
        Line{"ANameThatOnlyStartsLikeAnId", "clickid_count=5 udidx=7", "clickid_count=5 udidx=7"},
        Line{"AnEmptyValue", "udid=&appId=1", "udid=&appId=1"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
