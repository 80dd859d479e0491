// A preview host for tests: every preview is kept (document and options)
// instead of shown. Installed for its lifetime:
//
//     kit::report::TestPreviewHost previews;
//     window.bt_imprimeClick();
//     ASSERT_EQ(previews.count(), 1);
//     EXPECT_EQ(pageTexts(previews.last(), 0).front(), "...");
//
// With printOnPreview set it also "prints" from each preview, as a user
// pressing "Imprimir" would: what goes to paper is the document shown (the
// same pages, not laid out again), kept in `printed`.
#pragma once

#include "kit/report/Preview.h"

#include <functional>
#include <stdexcept>
#include <vector>

namespace kit::report {

class TestPreviewHost : public PreviewHost {
public:
    struct Shown {
        Document document;
        PreviewOptions options;
    };

    TestPreviewHost() : previous_(setPreviewHost(this)) {}
    ~TestPreviewHost() override { setPreviewHost(previous_); }
    TestPreviewHost(const TestPreviewHost&) = delete;
    TestPreviewHost& operator=(const TestPreviewHost&) = delete;

    void preview(const Document& doc, const PreviewOptions& options) override
    {
        shown.push_back({doc, options});
        if (printOnPreview) {
            printed.push_back(doc);
            if (options.printed) options.printed();
        }
        // Runs while the preview is "open": the opener is still waiting.
        if (onPreview) onPreview(shown.back());
    }

    int count() const { return static_cast<int>(shown.size()); }
    const Document& document(int i) const { return shown.at(static_cast<size_t>(i)).document; }
    const Document& last() const
    {
        if (shown.empty()) throw std::logic_error("no preview was shown");
        return shown.back().document;
    }
    void clear()
    {
        shown.clear();
        printed.clear();
    }

    std::vector<Shown> shown;
    std::vector<Document> printed;
    bool printOnPreview = false;
    std::function<void(const Shown&)> onPreview;

private:
    PreviewHost* previous_;
};

}  // namespace kit::report
