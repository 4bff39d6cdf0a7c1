#include "projectxml.h"

#include "globals.h"
#include "projectfolders.h"

#include <QDomDocument>
#include <QFile>

namespace {

const int xmlIndent = 4;

QString projectXmlPath()
{
    return currentProjectPath + QStringLiteral("project.xml");
}

bool readDocument(const QString &path, QDomDocument &document)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return document.setContent(&file);
}

const QString xmlDeclaration = QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"");

bool writeDocument(const QString &path, const QDomDocument &document)
{
    // A parsed declaration would come back in single quotes; keep one form.
    QDomNode first = document.firstChild();
    if (first.isProcessingInstruction() && first.nodeName() == QLatin1String("xml"))
        first.toProcessingInstruction().setData(xmlDeclaration);
    return writeFileReplacing(path, document.toByteArray(xmlIndent));
}

QDomDocument documentWithRoot(QDomElement &root)
{
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"), xmlDeclaration));
    root = document.createElement(QStringLiteral("general"));
    document.appendChild(root);
    return document;
}

void appendTextElement(QDomDocument &document, QDomElement &parent, const QString &name, const QString &text)
{
    QDomElement element = document.createElement(name);
    element.appendChild(document.createTextNode(text));
    parent.appendChild(element);
}

// The "project" element whose name is the given one; null when none is.
QDomElement findProject(const QDomDocument &document, const QString &name)
{
    const QDomNodeList projects = document.elementsByTagName(QStringLiteral("project"));
    for (int i = 0; i < projects.count(); ++i) {
        const QDomElement project = projects.at(i).toElement();
        if (project.firstChildElement(QStringLiteral("name")).text() == name)
            return project;
    }
    return QDomElement();
}

// The children of an entry with the given tag that follow its name child, in order.
QList<QDomElement> fieldsOf(const QDomElement &project, const QString &element)
{
    QList<QDomElement> fields;
    if (project.isNull())
        return fields;
    QDomElement child = project.firstChildElement(QStringLiteral("name"));
    for (child = child.nextSiblingElement(element); !child.isNull(); child = child.nextSiblingElement(element))
        fields << child;
    return fields;
}

void setElementText(QDomDocument &document, QDomElement &element, const QString &value)
{
    QDomNode text = element.firstChild();
    if (text.isText())
        text.setNodeValue(value);
    else
        element.insertBefore(document.createTextNode(value), text);
}

bool readNamesFrom(const QString &path, QStringList &names)
{
    QDomDocument document;
    if (!readDocument(path, document))
        return false;
    const QDomNodeList projects = document.elementsByTagName(QStringLiteral("project"));
    for (int i = 0; i < projects.count(); ++i)
        names << projects.at(i).toElement().firstChildElement(QStringLiteral("name")).text();
    return true;
}

} // namespace

QString appDatabaseVersionText()
{
    return QString::number(appDatabaseVersion, 'f', 1);
}

void createDefaultProjectXml()
{
    QDomElement root;
    QDomDocument document = documentWithRoot(root);
    QDomElement project = document.createElement(QStringLiteral("project"));
    appendTextElement(document, project, QStringLiteral("name"), QStringLiteral("Home"));
    appendTextElement(document, project, QStringLiteral("electricity_price"), QStringLiteral("0.0"));
    appendTextElement(document, project, QStringLiteral("country"), QStringLiteral("Afghanistan"));
    appendTextElement(document, project, QStringLiteral("city"), QStringLiteral("Achin"));
    appendTextElement(document, project, QStringLiteral("network_type"), QStringLiteral("0"));
    appendTextElement(document, project, QStringLiteral("db_version"), appDatabaseVersionText());
    root.appendChild(project);
    QDomElement current = document.createElement(QStringLiteral("current"));
    appendTextElement(document, current, QStringLiteral("name"), QStringLiteral("Home"));
    root.appendChild(current);
    writeDocument(projectXmlPath(), document);
}

void setDefaultDbVersion(const QStringList &projectNames)
{
    QDomDocument document;
    if (!readDocument(projectXmlPath(), document))
        return;
    bool added = false;
    for (const QString &name : projectNames) {
        QDomElement project = findProject(document, name);
        if (project.isNull() || !project.firstChildElement(QStringLiteral("db_version")).isNull())
            continue;
        appendTextElement(document, project, QStringLiteral("db_version"), appDatabaseVersionText());
        added = true;
    }
    if (added)
        writeDocument(projectXmlPath(), document);
}

bool readProjectNames(QStringList &names)
{
    return readNamesFrom(projectXmlPath(), names);
}

bool readProjectNamesFromFile(const QString &path, QStringList &names)
{
    return readNamesFrom(path, names);
}

bool readCurrentProjectName(QString &name)
{
    QDomDocument document;
    if (!readDocument(projectXmlPath(), document))
        return false;
    const QDomNodeList currents = document.elementsByTagName(QStringLiteral("current"));
    if (!currents.isEmpty())
        name = currents.at(0).toElement().firstChildElement().text();
    return true;
}

bool setCurrentProjectName(const QString &name)
{
    QDomDocument document;
    if (!readDocument(projectXmlPath(), document))
        return false;
    const QDomNodeList currents = document.elementsByTagName(QStringLiteral("current"));
    if (!currents.isEmpty()) {
        QDomElement field = currents.at(0).toElement().firstChildElement();
        if (field.tagName() == QLatin1String("name"))
            setElementText(document, field, name);
    }
    return writeDocument(projectXmlPath(), document);
}

bool projectExists(const QString &name)
{
    QStringList names;
    return readProjectNames(names) && names.contains(name, Qt::CaseSensitive);
}

bool readProjectField(const QString &project, const QString &element, QString &value)
{
    QDomDocument document;
    if (!readDocument(projectXmlPath(), document))
        return false;
    for (const QDomElement &field : fieldsOf(findProject(document, project), element))
        value = field.text();
    return true;
}

void writeProjectField(const QString &project, const QString &element, const QString &value)
{
    QDomDocument document;
    if (!readDocument(projectXmlPath(), document))
        return;
    for (QDomElement field : fieldsOf(findProject(document, project), element))
        setElementText(document, field, value);
    writeDocument(projectXmlPath(), document);
}

bool addProjectToXml(const QString &name, const QString &dbVersion)
{
    QDomDocument document;
    if (!readDocument(projectXmlPath(), document))
        return false;
    QDomElement root = document.documentElement();
    QDomElement project = document.createElement(QStringLiteral("project"));
    appendTextElement(document, project, QStringLiteral("name"), name);
    appendTextElement(document, project, QStringLiteral("electricity_price"), QStringLiteral("0.0"));
    appendTextElement(document, project, QStringLiteral("country"), QStringLiteral("Afghanistan"));
    appendTextElement(document, project, QStringLiteral("city"), QStringLiteral("Achin"));
    appendTextElement(document, project, QStringLiteral("network_type"), QStringLiteral("0"));
    appendTextElement(document, project, QStringLiteral("db_version"), dbVersion);
    root.appendChild(project);
    return writeDocument(projectXmlPath(), document);
}

bool removeProjectFromXml(const QString &name)
{
    QDomDocument document;
    if (!readDocument(projectXmlPath(), document))
        return false;
    QDomElement project = findProject(document, name);
    if (!project.isNull())
        project.parentNode().removeChild(project);
    return writeDocument(projectXmlPath(), document);
}

bool readDbVersion(const QString &path, QString &version)
{
    QDomDocument document;
    if (!readDocument(path, document))
        return false;
    const QDomNodeList versions = document.elementsByTagName(QStringLiteral("dbVersion"));
    if (versions.isEmpty())
        return false;
    version = versions.at(0).toElement().text();
    return true;
}

bool writeVersionFile(const QString &path)
{
    QDomElement root;
    QDomDocument document = documentWithRoot(root);
    appendTextElement(document, root, QStringLiteral("dbVersion"), appDatabaseVersionText());
    return writeDocument(path, document);
}
