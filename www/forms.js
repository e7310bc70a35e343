// The settings forms. The pages write each stored value into its field with
// a directive that turns every space into a no-break space (&#160;); before
// a form goes out, its values get their spaces back, so that a field the
// user did not touch is posted exactly as it is stored.
"use strict";

const NO_BREAK_SPACE = /\u00a0/g;

for (const form of document.querySelectorAll("form.settings")) {
    form.addEventListener("formdata", (event) => {
        const data = event.formData;
        // Rebuilt in order: a name may stand twice (a check box after its
        // hidden "off" value), and the later one must stay later.
        const entries = [...data.entries()];
        for (const [name] of entries)
            data.delete(name);
        for (const [name, value] of entries)
            data.append(name, typeof value === "string" ? value.replace(NO_BREAK_SPACE, " ") : value);
    });
}
