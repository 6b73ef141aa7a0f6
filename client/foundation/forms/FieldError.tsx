/** The message under a field that the form refused; nothing while there is none. */
export function FieldError({ text }: { readonly text: string | null | undefined }) {
  if (!text) return null;
  return (
    <p className="dialog__error" role="alert">
      {text}
    </p>
  );
}
