import { useNavigate } from '@tanstack/react-router';
import { Command } from 'cmdk';
import { useRef, useState } from 'react';
import { useLocale, useT } from '../../foundation/i18n/useLocale';
import { PaletteDialog } from '../../foundation/workspace/palette/PaletteDialog';
import type { PaletteDialogProps } from '../../foundation/workspace/palette/paletteContribution';
import { PaletteInput } from '../../foundation/workspace/palette/PaletteInput';
import { searchTerm } from '../../foundation/workspace/palette/searchTerm';
import { SearchStatus } from '../../foundation/workspace/palette/SearchStatus';
import { InvoiceResult } from './InvoiceResult';
import { useInvoiceSearch } from './useInvoiceSearch';

/** Finds the invoice to collect a payment on and opens it ready to collect. */
export function CollectPaymentDialog({ open, onOpenChange, restoreFocus }: PaletteDialogProps) {
  const t = useT();
  return (
    <PaletteDialog
      open={open}
      onOpenChange={onOpenChange}
      restoreFocus={restoreFocus}
      title={t('search.collect.title')}
      description={t('search.collect.description')}
    >
      <InvoiceFinder close={() => onOpenChange(false)} />
    </PaletteDialog>
  );
}

function InvoiceFinder({ close }: { readonly close: () => void }) {
  const { t, locale } = useLocale();
  const navigate = useNavigate();
  const list = useRef<HTMLDivElement>(null);
  const [text, setText] = useState('');
  const invoices = useInvoiceSearch(text);
  return (
    <Command label={t('search.collect.title')} shouldFilter={false} loop vimBindings={false} className="palette__command">
      <PaletteInput value={text} onChange={setText} placeholder={t('search.collect.placeholder')} list={list} />
      {searchTerm(text) === null && <p className="palette__hint">{t('search.collect.hint')}</p>}
      <SearchStatus search={invoices} searchingKey="search.searchingInvoices" nothingKey="search.noInvoices" />
      <Command.List ref={list} className="palette__list" label={t('search.invoices')}>
        {invoices.items.map((invoice) => (
          <InvoiceResult
            key={invoice.id}
            result={invoice}
            locale={locale}
            onChoose={() => {
              close();
              void navigate({ href: invoice.href });
            }}
          />
        ))}
      </Command.List>
    </Command>
  );
}
