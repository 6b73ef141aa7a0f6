// The tag every number and date is formatted with ("en", or "ar-u-nu-latn" so Arabic keeps Latin digits).
export { formattingTag as formatTag } from '../../i18n/languages';
