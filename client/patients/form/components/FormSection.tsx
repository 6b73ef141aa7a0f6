import { useId, type ReactNode } from 'react';

export interface FormSectionProps {
  readonly title: string;
  /** Labels of the section's fields, shown on one line while it is closed. */
  readonly summary: string;
  readonly open: boolean;
  readonly onToggle: () => void;
  readonly children: ReactNode;
}

/** A folding part of the form; its fields stay in the page while closed so that errors can reach them. */
export function FormSection({ title, summary, open, onToggle, children }: FormSectionProps) {
  const id = useId();
  return (
    <section className="patient-form__section">
      <h2 className="patient-form__section-heading">
        <button type="button" className="patient-form__section-toggle" aria-expanded={open} aria-controls={id} onClick={onToggle}>
          <span aria-hidden="true" className="patient-form__chevron">
            {open ? '▾' : '▸'}
          </span>
          {title}
        </button>
      </h2>
      {!open && <p className="patient-form__section-summary">{summary}</p>}
      <div id={id} className="patient-form__section-body" hidden={!open}>
        {children}
      </div>
    </section>
  );
}
