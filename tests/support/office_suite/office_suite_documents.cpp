// What a test asks the suite's documents directly over UNO, and the candidate's typing into them.
#include "office_suite/office_suite_run.h"

#include "platform/linux/office_installation.h"
#include "platform/linux/x11_desktop.h"

#include <QProcess>
#include <QTest>

#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/util/XModifiable.hpp>
#include <cppuhelper/bootstrap.hxx>

namespace kd {
using namespace Qt::StringLiterals;

// Each call returns only after xdotool has ended, so successive calls type in order.
void TypeKeys(const QStringList& arguments) {
    QProcess::execute(u"xdotool"_s, arguments);
}

// Connects to the suite's pipe anew on each call and walks the desktop's open components until one
// reports unsaved changes. A UNO error, such as a suite that does not listen yet, gives false just
// as a suite without changes does.
bool OfficeSuiteRun::AnyDocumentModified() const {
    namespace uno = com::sun::star::uno;
    using uno::Reference;
    try {
        // Made once per process and shared by later calls; only the remote context is resolved
        // again.
        static const Reference<uno::XComponentContext> local =
            cppu::defaultBootstrap_InitialComponentContext();
        const QString url = u"uno:"_s + OfficeConnection(pipeName_);
        // QString and OUString both hold UTF-16, so the URL's code units are handed over with
        // their count, without conversion.
        const Reference<uno::XComponentContext> remote(
            com::sun::star::bridge::UnoUrlResolver::create(local)->resolve(
                rtl::OUString(reinterpret_cast<const sal_Unicode*>(url.utf16()),
                              static_cast<sal_Int32>(url.size()))),
            uno::UNO_QUERY_THROW);
        const Reference<com::sun::star::container::XEnumeration> components =
            com::sun::star::frame::Desktop::create(remote)->getComponents()->createEnumeration();
        while (components->hasMoreElements()) {
            // A component without a modified state leaves the reference empty instead of throwing,
            // and is() then skips it.
            const Reference<com::sun::star::util::XModifiable> document(components->nextElement(),
                                                                        uno::UNO_QUERY);
            if (document.is() && document->isModified())
                return true;
        }
    } catch (const uno::Exception&) {
    }
    return false;
}

bool OfficeSuiteRun::TypeUntilModified(quint64 documentWindow, int milliseconds) const {
    X11Desktop desktop;
    desktop.BringToFront(documentWindow);
    // Typing starts only once the window is in front; this wait of up to 10 seconds comes on top
    // of `milliseconds`.
    if (!QTest::qWaitFor([&] { return desktop.ForegroundWindow() == documentWindow; }, 10000))
        return false;
    const QString window = QString::number(documentWindow);
    return QTest::qWaitFor(
        [&] {
            // Each round types 42 and Return, then allows 2 seconds for the change to show before
            // typing again, so the number may be entered more than once.
            TypeKeys({u"type"_s, u"--window"_s, window, u"42"_s});
            TypeKeys({u"key"_s, u"--window"_s, window, u"Return"_s});
            return QTest::qWaitFor([&] { return AnyDocumentModified(); }, 2000);
        },
        milliseconds);
}

}  // namespace kd
