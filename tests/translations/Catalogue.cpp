/*
 * Reads a Qt Linguist file in one forward pass and judges its entries one at a time. ReadCatalogue
 * walks the contexts and lends the XML reader to ReadMessage at a message's start element; it
 * comes back at that message's end. A parse error ends the loops early and becomes an exception
 * only after them. MessageFaults needs no file: it compares a source with its translated forms by
 * their placeholders and accelerators.
 */
#include "Catalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <stdexcept>

namespace {

CatalogueMessage ReadMessage(QXmlStreamReader& xml, const QString& context)
{
    CatalogueMessage message;
    message.context = context;
    // Attributes belong to the start element, so they are read before the loop moves the reader
    // on; the same goes for the type of a translation below.
    message.numerus = xml.attributes().value("numerus") == u"yes";
    while (xml.readNextStartElement()) {
        if (xml.name() == u"source") {
            message.source = xml.readElementText();
        } else if (xml.name() == u"comment") {
            message.comment = xml.readElementText();
        } else if (xml.name() == u"translation") {
            message.type = xml.attributes().value("type").toString();
            if (message.numerus) {
                while (xml.readNextStartElement()) {
                    message.translations.append(xml.readElementText());
                }
            } else {
                // An empty translation element still adds one form, an empty string, while a
                // missing element leaves the list empty; MessageFaults words the two differently.
                message.translations.append(xml.readElementText());
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    return message;
}

QStringList Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?([1-9]|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        found.append("%" + match.captured(1));
    }
    // Sorting makes the order irrelevant but keeps duplicates: "%2 of %L1" gives %1 and %2, the L
    // being outside the capture.
    found.sort();
    return found;
}

// An & that marks the next character as the shortcut: neither a doubled && (a plain &) nor the
// start of a rich text's entity (&amp;, &#160;).
bool HasAccelerator(const QString& text)
{
    static const QRegularExpression accelerator(
        QStringLiteral("&(?!&|#?[A-Za-z0-9]{1,8};)(?=\\S)"));
    QString plain = text;
    plain.remove(QStringLiteral("&&"));
    return plain.contains(accelerator);
}

} // namespace

Catalogue ReadCatalogue(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read " + path.toStdString());
    }
    Catalogue catalogue;
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != u"TS") {
        throw std::runtime_error(path.toStdString() + " is no Qt Linguist catalogue");
    }
    catalogue.language = xml.attributes().value("language").toString();
    while (xml.readNextStartElement()) {
        if (xml.name() != u"context") {
            xml.skipCurrentElement();
            continue;
        }
        QString context;
        while (xml.readNextStartElement()) {
            if (xml.name() == u"name") {
                context = xml.readElementText();
            } else if (xml.name() == u"message") {
                catalogue.messages.push_back(ReadMessage(xml, context));
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    // readNextStartElement returns false at an error just as at an end element, so without this
    // check a truncated file would pass for a shorter catalogue.
    if (xml.hasError()) {
        throw std::runtime_error(path.toStdString() + ": " + xml.errorString().toStdString());
    }
    return catalogue;
}

QStringList MessageFaults(const CatalogueMessage& message)
{
    QStringList faults;
    if (!message.type.isEmpty()) {
        faults.append(QStringLiteral("the entry is %1").arg(message.type));
    }
    if (message.translations.isEmpty()) {
        faults.append(QStringLiteral("the entry has no translation"));
    }
    const QStringList placeholders = Placeholders(message.source);
    const bool accelerator = HasAccelerator(message.source);
    for (const QString& form : message.translations) {
        // An empty form counts as one fault; going on would also report the placeholders and the
        // accelerator that it naturally lacks.
        if (form.isEmpty()) {
            faults.append(QStringLiteral("a translation is empty"));
            continue;
        }
        if (Placeholders(form) != placeholders) {
            // Both values go into one arg call, because a form often holds %1 or %2 itself and a
            // second, chained call would replace those.
            faults.append(QStringLiteral("\"%1\" has other placeholders than its source (%2)")
                              .arg(form, placeholders.join(' ')));
        }
        if (HasAccelerator(form) != accelerator) {
            faults.append(accelerator ? QStringLiteral("\"%1\" lost its & accelerator").arg(form)
                                      : QStringLiteral("\"%1\" has an & accelerator that its "
                                                       "source has not")
                                            .arg(form));
        }
    }
    return faults;
}
