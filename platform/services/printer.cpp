#include "platform/services/printer.h"
#include "platform/services/printing_module.h"

#include <dlfcn.h>
#include <string>

namespace svc {

namespace {
Printer *gPrinter = nullptr;
} // namespace

Printer &printer()
{
    if (!gPrinter) {
        static DialogPrinter fallback;
        gPrinter = &fallback;
    }
    return *gPrinter;
}

void setPrinter(Printer *p) { gPrinter = p; }

namespace {

struct PrintingModule {
    printing::PrintPage printPage = nullptr;
    printing::PageSetup pageSetup = nullptr;
};

// The printing module's folder: the one this library was loaded from. Nothing from outside the
// program (a setting, the working folder, a search path) steers where the module is found.
std::string libraryFolder()
{
    Dl_info self{};
    if (!::dladdr(reinterpret_cast<const void *>(&libraryFolder), &self) || !self.dli_fname)
        return {};
    const std::string file = self.dli_fname;
    const std::string::size_type slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

// Opened at the first print or page set-up; null where it cannot be, and then nothing prints, as
// with no printer.
const PrintingModule *printingModule()
{
    static const PrintingModule *const module = []() -> const PrintingModule * {
        const std::string folder = libraryFolder();
        if (folder.empty())
            return nullptr;
        void *handle = ::dlopen((folder + printing::ModuleFile).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return nullptr;
        static PrintingModule found;
        found.printPage = reinterpret_cast<printing::PrintPage>(::dlsym(handle, printing::PrintPageName));
        found.pageSetup = reinterpret_cast<printing::PageSetup>(::dlsym(handle, printing::PageSetupName));
        return found.printPage && found.pageSetup ? &found : nullptr;
    }();
    return module;
}

} // namespace

bool DialogPrinter::printPage(const QString &documentName, const QPageLayout &sheet,
                              const std::function<void(QPainter &, const QRectF &)> &paint)
{
    const PrintingModule *module = printingModule();
    return module && module->printPage(documentName, false, sheet.isValid() ? &sheet : nullptr, paint);
}

bool DialogPrinter::printPageOnDefault(const QString &documentName,
                                       const std::function<void(QPainter &, const QRectF &)> &paint)
{
    const PrintingModule *module = printingModule();
    return module && module->printPage(documentName, true, nullptr, paint);
}

bool showPageSetup(QPageLayout *layout)
{
    const PrintingModule *module = printingModule();
    return module && module->pageSetup(layout);
}

} // namespace svc
