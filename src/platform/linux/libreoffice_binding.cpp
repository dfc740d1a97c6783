/*
 * Drives a running LibreOffice over UNO for one kind of document at a time. Attach connects to the
 * suite's pipe through the local UNO runtime and wraps the remote context and desktop in an
 * application object, which it hands out only while a document of the asked kind is open. That
 * object keeps no list of documents: operations on them ask the desktop anew, so they follow what
 * is opened or closed in between. A UNO exception that ends one of its operations leaves as
 * OfficeCallError, whereas Attach and QuitWithoutDocuments turn failures into nullptr or false.
 */
#include "platform/linux/libreoffice_binding.h"

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/configuration/theDefaultProvider.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/frame/XDispatch.hpp>
#include <com/sun/star/frame/XDispatchProvider.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/util/CloseVetoException.hpp>
#include <com/sun/star/util/URL.hpp>
#include <com/sun/star/util/URLTransformer.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XModifiable.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <rtl/bootstrap.hxx>

#include <signal.h>

#include <vector>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

namespace uno = com::sun::star::uno;
namespace beans = com::sun::star::beans;
namespace bridge = com::sun::star::bridge;
namespace configuration = com::sun::star::configuration;
namespace container = com::sun::star::container;
namespace frame = com::sun::star::frame;
namespace lang = com::sun::star::lang;
namespace util = com::sun::star::util;
using uno::Reference;
using uno::UNO_QUERY;
using uno::UNO_QUERY_THROW;

// Both string types hold UTF-16, so the units are copied without conversion. The length is passed
// along, so the copy does not depend on a terminating null.
rtl::OUString ToOUString(const QString& text) {
    return rtl::OUString(reinterpret_cast<const sal_Unicode*>(text.utf16()),
                         static_cast<sal_Int32>(text.size()));
}

QString ToQString(const rtl::OUString& text) {
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text.getStr()), text.getLength());
}

QString MessageOf(const uno::Exception& error) {
    return ToQString(error.Message);
}

// The local UNO runtime that remote calls go through. Building it takes a while, so it is built
// once per process; it is never torn down, as remote proxies may outlive any static destructor.
Reference<uno::XComponentContext> LocalContext() {
    // The static initializer runs the lambda once, also when threads race for it. If the bootstrap
    // throws, the variable stays uninitialized and the next call tries again.
    static const Reference<uno::XComponentContext>* context = [] {
        // A call that races the suite's exit (or its restart at a first start) writes into a
        // pipe closed at the other end: that must end the call with an error, not the program.
        signal(SIGPIPE, SIG_IGN);
        const QString program = OfficeInstallationFolder() + u"/program"_s;
        // Has to be set before the bootstrap below, which reads such variables while it builds the
        // runtime. The file describes the office interfaces, such as the desktop and the
        // documents, that the remote calls use.
        rtl::Bootstrap::set(ToOUString(u"URE_MORE_TYPES"_s),
                            ToOUString(u"file://"_s + program + u"/types/offapi.rdb"_s));
        return new Reference<uno::XComponentContext>(cppu::defaultBootstrap_InitialComponentContext(
            ToOUString(u"file://"_s + program + u"/unorc"_s)));
    }();
    return *context;
}

// Represents the suite for one document service. Public methods run their work inside Call, while
// the private helpers may throw UNO exceptions freely and therefore must be reached through Call.
class LibreOfficeApplication final : public OfficeApplication {
public:
    LibreOfficeApplication(Reference<uno::XComponentContext> remote,
                           Reference<frame::XDesktop2> desktop, QString documentService)
        : remote_(std::move(remote)),
          desktop_(std::move(desktop)),
          documentService_(ToOUString(documentService)) {}

    // Reads the version from the configuration of the running suite, through the remote context,
    // not from the files of the installation.
    QString Version() override {
        return Call([&] {
            const Reference<lang::XMultiServiceFactory> provider =
                configuration::theDefaultProvider::get(remote_);
            // The configuration access takes its root as a named argument; the names asked of the
            // result are relative to this node.
            beans::PropertyValue path;
            path.Name = ToOUString(u"nodepath"_s);
            path.Value <<= ToOUString(u"/org.openoffice.Setup/Product"_s);
            uno::Sequence<uno::Any> arguments(1);
            arguments[0] <<= path;
            const Reference<container::XNameAccess> product(
                provider->createInstanceWithArguments(
                    ToOUString(u"com.sun.star.configuration.ConfigurationAccess"_s), arguments),
                UNO_QUERY_THROW);
            // The value arrives as an Any; extracting it fails when it holds no string, which is
            // reported instead of returning an empty version.
            rtl::OUString version;
            if (!(product->getByName(ToOUString(u"ooSetupVersion"_s)) >>= version))
                throw OfficeCallError(u"the suite names no version"_s);
            return ToQString(version);
        });
    }

    // The document found is dropped: the call serves to throw when there is no document of this
    // kind or the suite no longer answers.
    void ReadActiveDocument() override {
        Call([&] { ActiveDocument(); });
    }

    int DocumentCount() override {
        return Call([&] { return static_cast<int>(Documents().size()); });
    }

    // The index counts from 1 in the order of Documents: with three documents open, 3 closes the
    // element at position 2, and 0 or 4 throws. The list is read anew in each call, so the numbers
    // of later documents can move down after a closing.
    void CloseDocument(int index, DocumentClosing closing) override {
        Call([&] {
            const std::vector<Reference<frame::XModel>> documents = Documents();
            if (index < 1 || index > static_cast<int>(documents.size()))
                throw OfficeCallError(u"there is no document %1"_s.arg(index));
            Close(documents[static_cast<size_t>(index - 1)], closing);
        });
    }

    void CloseActiveDocument(DocumentClosing closing) override {
        Call([&] { Close(ActiveDocument(), closing); });
    }

    // Clears only the modified flag and stores nothing. A later closing with ApplicationDefault
    // then finds no changes and closes without a question.
    void MarkActiveDocumentSaved() override {
        Call([&] {
            Reference<util::XModifiable>(ActiveDocument(), UNO_QUERY_THROW)->setModified(false);
        });
    }

    // Discarding covers the documents of this kind only, while the check after it looks at
    // documents of every kind. A changed text document thus still stops the ending of a
    // spreadsheet application. The flags must be cleared before that check, or the discarded
    // changes would count as unsaved.
    void Quit(DocumentClosing closing) override {
        Call([&] {
            if (closing == DocumentClosing::DiscardChanges) {
                for (const Reference<frame::XModel>& document : Documents())
                    Reference<util::XModifiable>(document, UNO_QUERY_THROW)->setModified(false);
            }
            // The suite would ask about them and the call would wait for the candidate's answer;
            // documents of other kinds are not the exam's to throw away.
            if (AnyDocumentModified())
                throw OfficeCallError(u"a document with unsaved changes is open"_s);
            // A DisposedException is a UNO exception too, so it has to be caught here; left to
            // Call, a successful ending would be reported as an error.
            try {
                if (!desktop_->terminate())
                    throw OfficeCallError(u"the suite refused to end"_s);
            } catch (const lang::DisposedException&) {
                // The suite ended before it could answer.
            }
        });
    }

private:
    // Translates UNO exceptions for callers that know only OfficeCallError; an OfficeCallError
    // thrown by the function itself passes through unchanged. The deduced return type lets the
    // same wrapper serve functions with and without a result.
    template <typename Function>
    auto Call(Function function) -> decltype(function()) {
        try {
            return function();
        } catch (const uno::Exception& error) {
            throw OfficeCallError(MessageOf(error));
        }
    }

    // UNO_QUERY yields an empty reference when an interface is not supported, so a component
    // without a model or service information is simply not of this kind.
    bool IsOwnKind(const Reference<uno::XInterface>& component) const {
        const Reference<lang::XServiceInfo> info(component, UNO_QUERY);
        const Reference<frame::XModel> model(component, UNO_QUERY);
        return info.is() && model.is() && info->supportsService(documentService_);
    }

    // Every open component in the suite's order; the Start Center has no model and is left out.
    std::vector<Reference<frame::XModel>> AllDocuments() const {
        std::vector<Reference<frame::XModel>> documents;
        const Reference<container::XEnumeration> components =
            desktop_->getComponents()->createEnumeration();
        while (components->hasMoreElements()) {
            const Reference<frame::XModel> model(components->nextElement(), UNO_QUERY);
            if (model.is())
                documents.push_back(model);
        }
        return documents;
    }

    // Keeps the order of AllDocuments, on which both the index of CloseDocument and the fallback
    // of ActiveDocument rest.
    std::vector<Reference<frame::XModel>> Documents() const {
        std::vector<Reference<frame::XModel>> own;
        for (const Reference<frame::XModel>& document : AllDocuments()) {
            if (IsOwnKind(document))
                own.push_back(document);
        }
        return own;
    }

    // Looks beyond this kind on purpose, as ending the suite affects all its documents. A document
    // that has no modified state counts as unmodified.
    bool AnyDocumentModified() const {
        for (const Reference<frame::XModel>& document : AllDocuments()) {
            const Reference<util::XModifiable> modifiable(document, UNO_QUERY);
            if (modifiable.is() && modifiable->isModified())
                return true;
        }
        return false;
    }

    // The suite's current document when it is of this kind, else the last one of this kind.
    Reference<frame::XModel> ActiveDocument() const {
        // The current component can be missing, the Start Center or a document of another kind;
        // the fallback below covers these cases.
        const Reference<frame::XModel> current(desktop_->getCurrentComponent(), UNO_QUERY);
        if (current.is() && IsOwnKind(current))
            return current;
        const std::vector<Reference<frame::XModel>> documents = Documents();
        if (documents.empty())
            throw OfficeCallError(u"no document is open"_s);
        return documents.back();
    }

    // Closing the model itself never asks anything; only the suite's own close command does.
    void Close(const Reference<frame::XModel>& document, DocumentClosing closing) {
        const Reference<util::XModifiable> modifiable(document, UNO_QUERY_THROW);
        // Only a changed document under ApplicationDefault takes the way that asks. With any other
        // closing, or without changes, the model is closed directly and its changes, if there are
        // any, are lost.
        if (closing == DocumentClosing::ApplicationDefault && modifiable->isModified()) {
            AskToClose(document);
            return;
        }
        try {
            // The argument true hands over the ownership: whoever vetoes the closing becomes
            // responsible for closing the document later, so a veto reported here does not mean
            // that it stays open for good.
            Reference<util::XCloseable>(document, UNO_QUERY_THROW)->close(true);
        } catch (const util::CloseVetoException& veto) {
            throw OfficeCallError(u"the suite kept the document open: %1"_s.arg(MessageOf(veto)));
        }
    }

    // The suite's own close command: it asks the candidate whether to save. It runs on its own, so
    // that this call does not wait for the answer.
    void AskToClose(const Reference<frame::XModel>& document) {
        // A document loaded hidden has no controller, and without a frame there is nothing to send
        // the command to.
        const Reference<frame::XController> controller = document->getCurrentController();
        if (!controller.is())
            throw OfficeCallError(u"the document has no window"_s);
        const Reference<frame::XDispatchProvider> provider(controller->getFrame(), UNO_QUERY_THROW);
        util::URL command;
        command.Complete = ToOUString(u".uno:CloseDoc"_s);
        // Splits the complete command into the parts of the URL structure, by which the dispatch
        // providers recognize it; this must come before queryDispatch.
        util::URLTransformer::create(remote_)->parseStrict(command);
        // The target _self addresses the document's own frame. An empty result means that nothing
        // there offers the command at present.
        const Reference<frame::XDispatch> dispatch =
            provider->queryDispatch(command, ToOUString(u"_self"_s), 0);
        if (!dispatch.is())
            throw OfficeCallError(u"the document cannot be closed now"_s);
        dispatch->dispatch(command, {});
    }

    Reference<uno::XComponentContext> remote_;
    Reference<frame::XDesktop2> desktop_;
    rtl::OUString documentService_;
};

// The suite listening on the pipe; throws when none does.
Reference<uno::XComponentContext> Connect(const QString& pipeName) {
    // Two contexts are involved: the local one creates the resolver, and the resolver returns the
    // suite's own context. For the pipe kdexam_office the text resolved is
    // "uno:pipe,name=kdexam_office;urp;StarOffice.ComponentContext".
    const Reference<bridge::XUnoUrlResolver> resolver =
        bridge::UnoUrlResolver::create(LocalContext());
    return Reference<uno::XComponentContext>(
        resolver->resolve(ToOUString(u"uno:"_s + OfficeConnection(pipeName))), UNO_QUERY_THROW);
}

}  // namespace

QString DocumentServiceOfApplication(const QString& app) {
    const std::optional<OfficeKind> kind = OfficeKindOfApp(app);
    if (!kind)
        return QString();
    switch (*kind) {
        case OfficeKind::Excel:
            return u"com.sun.star.sheet.SpreadsheetDocument"_s;
        case OfficeKind::Word:
            return u"com.sun.star.text.TextDocument"_s;
        case OfficeKind::PowerPoint:
            return u"com.sun.star.presentation.PresentationDocument"_s;
        case OfficeKind::Access:
            return u"com.sun.star.sdb.OfficeDatabaseDocument"_s;
    }
    return QString();
}

// Only keeps the name. Attach and QuitWithoutDocuments each connect for themselves, so the binding
// can exist before the suite runs.
LibreOfficeBinding::LibreOfficeBinding(const QString& pipeName) : pipeName_(pipeName) {}

// The kind is checked first, so an unknown identifier costs neither a connection nor the building
// of the local runtime.
std::unique_ptr<OfficeApplication> LibreOfficeBinding::Attach(const QString& app) {
    const QString documentService = DocumentServiceOfApplication(app);
    if (documentService.isEmpty())
        return nullptr;
    try {
        const Reference<uno::XComponentContext> remote = Connect(pipeName_);
        auto application = std::make_unique<LibreOfficeApplication>(
            remote, frame::Desktop::create(remote), documentService);
        // A document that is still loading has no model yet: the suite is not ready.
        if (application->DocumentCount() == 0)
            return nullptr;
        return application;
    } catch (const uno::Exception&) {
        return nullptr;
    } catch (const OfficeCallError&) {
        // Both handlers are needed: connecting throws UNO exceptions, while DocumentCount has
        // already turned its own into OfficeCallError.
        return nullptr;
    }
}

// Ends the suite only when no component has a model; one document of any kind is enough to leave
// it running.
bool LibreOfficeBinding::QuitWithoutDocuments() {
    try {
        const Reference<frame::XDesktop2> desktop = frame::Desktop::create(Connect(pipeName_));
        const Reference<container::XEnumeration> components =
            desktop->getComponents()->createEnumeration();
        while (components->hasMoreElements()) {
            // The Start Center is a component without a model.
            if (Reference<frame::XModel>(components->nextElement(), UNO_QUERY).is())
                return false;
        }
        try {
            // False when the suite declines to end.
            return desktop->terminate();
        } catch (const lang::DisposedException&) {
            // The suite ended before it could answer.
            return true;
        }
    } catch (const uno::Exception&) {
        // Also reached when nothing listens on the pipe, so false does not tell whether a suite is
        // running.
        return false;
    }
}

}  // namespace kd
