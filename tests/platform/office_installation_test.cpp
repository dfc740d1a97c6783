// The office suite's configuration: the venue's layer and the installed suite's version text.
#include "platform/linux/office_installation.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// The value of the property `prop` in the layer's data for node `node` of component `component`.
QString LayerValue(const QString& path, const QString& component, const QString& node,
                   const QString& prop) {
    // The texts in brackets stand for failures. They differ from the values the tests expect, so a
    // failed lookup shows its cause in the comparison.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return u"(unreadable)"_s;
    QXmlStreamReader xml(&file);
    // The names last seen while reading. They are not cleared at end tags, so a value is judged by
    // the latest component, node and property opened before it.
    QString currentComponent;
    QString currentNode;
    QString currentProp;
    // readNextStartElement also returns false at an end tag. The second condition carries the loop
    // past those, so the whole file is scanned flat and not only the children of one element.
    // Broken XML makes atEnd() true and ends the search as missing.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        // Looked up with its prefix as written, so the layer has to use "oor". Elements without
        // the attribute give an empty name, which matters only for the three kinds stored below.
        const QString name = xml.attributes().value(u"oor:name"_s).toString();
        if (xml.name() == u"component-data"_s)
            currentComponent = name;
        else if (xml.name() == u"node"_s)
            currentNode = name;
        else if (xml.name() == u"prop"_s)
            currentProp = name;
        else if (xml.name() == u"value"_s && currentComponent == component && currentNode == node &&
                 currentProp == prop)
            return xml.readElementText().trimmed();
    }
    return u"(missing)"_s;
}

TEST(VenueOfficeLayer, MakesTheSuiteListenOnTheProgramsPipeAndKeepsFirstStartWindowsAway) {
    const QString layer =
        QStringLiteral(KD_SOURCE_DIR) + u"/packaging/libreoffice/kdexam-office.xcd"_s;
    // The expected text is built from the program's own pipe name, so changing the name on one
    // side only makes this fail. The suite would then listen where the program does not look.
    EXPECT_EQ(LayerValue(layer, u"Setup"_s, u"Office"_s, u"ooSetupConnectionURL"_s),
              OfficeConnection(kVenueOfficePipeName.toString()));
    EXPECT_TRUE(OfficeConnection(u"x"_s).startsWith(u"pipe,"_s)) << "never a network socket";
    EXPECT_EQ(LayerValue(layer, u"Common"_s, u"Misc"_s, u"ShowTipOfTheDay"_s), u"false"_s);
    EXPECT_EQ(LayerValue(layer, u"Common"_s, u"Document"_s, u"WarnAlienFormat"_s), u"false"_s);
}

// The start of a real main.xcd: the schema declares the property with an empty value before the
// data gives it.
constexpr char kMainXcd[] = R"(<?xml version="1.0"?>
<oor:data xmlns:oor="http://openoffice.org/2001/registry">
 <oor:component-schema oor:package="org.openoffice" oor:name="Setup">
  <component><group oor:name="Product">
   <prop oor:name="ooSetupVersion" oor:type="xs:string"><value/></prop>
  </group></component>
 </oor:component-schema>
 <oor:component-data oor:package="org.openoffice" oor:name="Other">
  <node oor:name="Product"><prop oor:name="ooSetupVersion"><value>0.1</value></prop></node>
 </oor:component-data>
 <oor:component-data oor:package="org.openoffice" oor:name="Setup">
  <node oor:name="Product">
   <prop oor:name="ooName"><value>Suite</value></prop>
   <prop oor:name="ooSetupVersion"><value>7.4</value></prop>
   <prop oor:name="ooSetupVersionAboutBox"><value>7.4.7.2</value></prop>
  </node>
 </oor:component-data>
</oor:data>
)";

TEST(InstalledOfficeVersion, IsTheProductVersionOfTheInstallationsData) {
    QTemporaryDir installation;
    ASSERT_TRUE(QDir(installation.path()).mkpath(u"share/registry"_s));
    QFile main(installation.filePath(u"share/registry/main.xcd"_s));
    ASSERT_TRUE(main.open(QIODevice::WriteOnly));
    main.write(kMainXcd);
    // Closed so that the buffered text is in the file before it is read by path.
    main.close();
    EXPECT_EQ(InstalledOfficeVersion(installation.path()), u"7.4"_s);

    // A folder without share/registry/main.xcd gives an empty text and no error.
    QTemporaryDir empty;
    EXPECT_EQ(InstalledOfficeVersion(empty.path()), QString());
}

}  // namespace
}  // namespace kd
